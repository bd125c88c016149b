#!/usr/bin/env bash
# Builds the Debian package from a built tree, then installs it, checks what it installed,
# starts the installed program under Xvfb and removes the package, all inside a throw-away
# container: a copy-on-write view of this machine's root (overlayfs) in private mount, process
# and network namespaces. Every change made there is dropped when it ends: the host's packages
# and files are never touched.
#
#   scripts/essai-paquet.sh BUILD_DIR [CAPTURES_DIR]
#
# CAPTURES_DIR, when given, receives screenshots of the installed program (first-start
# question, main window with a project). Exit 77 (skipped) without root or namespaces.
set -euo pipefail
build=$(cd "$1" && pwd)
captures=${2:-}

if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null; then
    echo "ignoré : il faut être root et disposer de unshare pour le conteneur d'essai"
    exit 77
fi

travail=$(mktemp -d /tmp/essai-paquet.XXXXXX)
trap 'rm -rf "$travail"' EXIT

# The package, from the tree as it is built.
# cpack first walks every target of the build again (all built already): in parallel.
(cd "$build" && MAKEFLAGS="-j$(nproc)" cpack -G DEB -B "$travail/paquet" >"$travail/cpack.log" 2>&1) || { cat "$travail/cpack.log"; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$travail/paquet/quantelio2_${version}_amd64.deb"
[ -f "$deb" ] || { echo "paquet absent : $deb"; ls "$travail/paquet"; exit 1; }
echo "$(date +%T) paquet : $(basename "$deb") ($(du -k "$deb" | cut -f1) Kio)"

# Dependencies come from the binaries (dpkg-shlibdeps).
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libxlsxwriter4 libc6; do
    grep -q "$lib" <<<"$depends" || { echo "dépendance manquante : $lib"; exit 1; }
done

# Can this machine make the container at all? (Not inside every sandbox.)
mkdir -p "$travail"/{haut,couche,racine}
if ! unshare --mount bash -c "mount -t overlay overlay -o lowerdir=/,upperdir=$travail/haut,workdir=$travail/couche $travail/racine" 2>/dev/null; then
    echo "ignoré : espaces de noms ou overlayfs indisponibles"
    exit 77
fi
rm -rf "$travail"/haut/* "$travail"/couche/*
cp "$deb" "$travail/haut.deb"
unshare --mount --pid --net --fork --kill-child bash -s "$travail" <<'CONTENEUR'
set -euo pipefail
t=$1
r=$t/racine
mount -t overlay overlay -o "lowerdir=/,upperdir=$t/haut,workdir=$t/couche" "$r"
mount -t proc proc "$r/proc"
mount --rbind /dev "$r/dev"
mount -t tmpfs tmpfs "$r/tmp"
mount -t tmpfs tmpfs "$r/run"
cp "$t/haut.deb" "$r/tmp/quantelio2.deb"
ip link set lo up 2>/dev/null || true

chroot "$r" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp/utilisateur LANG=C.UTF-8 \
    /bin/bash -s <<'DEDANS'
set -euo pipefail
echo "--- installation ($(date +%T))"
dpkg -i /tmp/quantelio2.deb >/tmp/dpkg-i.log 2>&1 || { cat /tmp/dpkg-i.log; exit 1; }
dpkg-query -W -f='${Status}\n' quantelio2 | grep -q 'install ok installed'
dpkg -L quantelio2 >/tmp/fichiers
for f in /usr/bin/quantelio2 /usr/bin/quantelio2-cli /usr/bin/quantelio2-pdf \
         /usr/share/quantelio2/Styles/Dark.style /usr/share/quantelio2/DocQL2.pdf \
         /usr/share/quantelio2/Etats/ResultatMetre.Fr3 /usr/share/quantelio2/Etats/ResultatMarge.Fr3 \
         "/usr/share/quantelio2/Metres/Exemple - Appartement Durand.ql2" \
         /usr/share/applications/example.quantelio.quantelio2.desktop \
         /usr/share/icons/hicolor/scalable/apps/example.quantelio.quantelio2.svg \
         /usr/share/icons/hicolor/48x48/apps/example.quantelio.quantelio2.png \
         /usr/share/icons/hicolor/256x256/apps/example.quantelio.quantelio2.png \
         /usr/share/mime/packages/quantelio2.xml \
         /usr/share/metainfo/example.quantelio.quantelio2.metainfo.xml; do
    [ -s "$f" ] || { echo "absent après installation : $f"; exit 1; }
done
ls /usr/share/quantelio2/Modeles/*.qlm >/dev/null
echo "--- validation des fichiers installés ($(date +%T))"
desktop-file-validate /usr/share/applications/example.quantelio.quantelio2.desktop
appstreamcli validate --no-net /usr/share/metainfo/example.quantelio.quantelio2.metainfo.xml
# The shared-mime-info trigger registered both types, by name and by content.
grep -q 'application/x-quantelio2-projet:\*\.ql2' /usr/share/mime/globs2
grep -q 'application/x-quantelio2-modele:\*\.qlm' /usr/share/mime/globs2
grep -q 'x-quantelio2-projet' /usr/share/mime/magic
test -f /usr/share/mime/application/x-quantelio2-modele.xml
grep -q 'Projet Quantelio 2' /usr/share/mime/application/x-quantelio2-projet.xml

echo "--- programme installé ($(date +%T))"
mkdir -p "$HOME"
export QUANTELIO_DOCUMENTS=$HOME/Documents
mkdir -p "$QUANTELIO_DOCUMENTS"
# First start on an empty documents folder: the program asks before making the workspace.
# attendre_fenetre TITLE SECONDS: waits for a window of that title on the X display.
cat >/usr/local/bin/attendre_fenetre <<'ATTENDRE'
#!/bin/sh
for _ in $(seq 1 "$2"); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"$1\"" && exit 0
    sleep 1
done
exit 1
ATTENDRE
chmod +x /usr/local/bin/attendre_fenetre
xvfb-run -a -s '-screen 0 1400x900x24' bash -c '
    quantelio2 & pid=$!
    /usr/local/bin/attendre_fenetre "Confirmation - Quantelio 2" 30 || { echo "question du premier démarrage absente"; kill $pid; exit 1; }
    sleep 1
    import -window root /tmp/premier-demarrage.png
    kill -0 $pid || { echo "le programme s est arrêté"; exit 1; }
    kill $pid; wait $pid || true'
[ ! -e "$QUANTELIO_DOCUMENTS/Quantelio 2" ]
quantelio2-cli init-workspace >/dev/null
exemple="$QUANTELIO_DOCUMENTS/Quantelio 2/Dossiers/Metres/Exemple - Appartement Durand.ql2"
quantelio2-cli export "$exemple" /tmp/exemple.xlsx
[ "$(head -c 2 /tmp/exemple.xlsx)" = "PK" ]
# The program starts with a project given as a file, as a double click does.
xvfb-run -a -s '-screen 0 1400x900x24' bash -c '
    quantelio2 "$0" & pid=$!
    /usr/local/bin/attendre_fenetre "Quantelio 2" 30 || { echo "fenêtre principale absente"; kill $pid; exit 1; }
    sleep 3
    import -window root /tmp/fenetre.png
    kill -0 $pid || { echo "le programme s est arrêté"; exit 1; }
    kill $pid; wait $pid || true' "$exemple"

echo "--- désinstallation ($(date +%T))"
dpkg -r quantelio2 >/tmp/dpkg-r.log 2>&1 || { cat /tmp/dpkg-r.log; exit 1; }
if dpkg-query -W -f='${Status}\n' quantelio2 2>/dev/null | grep -q installed; then
    dpkg-query -W -f='${Status}\n' quantelio2 | grep -q 'not-installed' || { echo "paquet encore présent"; exit 1; }
fi
while IFS= read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then echo "reste après désinstallation : $f"; exit 1; fi
done </tmp/fichiers
[ ! -e /usr/share/quantelio2 ] || { echo "reste : /usr/share/quantelio2"; exit 1; }
if grep -q 'quantelio2' /usr/share/mime/globs2; then echo "types MIME encore déclarés"; exit 1; fi
echo "--- conteneur : tout est propre ($(date +%T))"
DEDANS
cp "$r"/tmp/*.png "$t"/ 2>/dev/null || true
CONTENEUR

if [ -n "$captures" ]; then
    mkdir -p "$captures"
    cp "$travail"/*.png "$captures"/ 2>/dev/null || true
fi
echo "paquet : installé, démarré et désinstallé proprement"
