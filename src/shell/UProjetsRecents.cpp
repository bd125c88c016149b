#include "UProjetsRecents.h"

#include "common/FichierIni.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("Recents");

QString Cle(int i)
{
    return QStringLiteral("Projet%1").arg(i + 1);
}

} // namespace

namespace ProjetsRecents {

QStringList Lire(const QString &fichierSettings)
{
    QStringList projets;
    try {
        const TFichierIni ini(fichierSettings);
        for (int i = 0; i < Nombre; ++i) {
            const QString projet = ini.Lire(Section, Cle(i));
            if (!projet.isEmpty())
                projets << projet;
        }
    } catch (...) {
        // Unreadable settings: no list, as for a first start.
    }
    return projets;
}

void Ajouter(const QString &fichierSettings, const QString &projet)
{
    const QString chemin = QDir::toNativeSeparators(QDir::cleanPath(projet));
    QStringList projets = Lire(fichierSettings);
    // QFileInfo compares as the file system does, with or without regard to case.
    projets.removeIf([&](const QString &p) { return QFileInfo(p) == QFileInfo(chemin); });
    projets.prepend(chemin);
    TFichierIni ini(fichierSettings);
    for (int i = 0; i < Nombre; ++i)
        ini.Ecrire(Section, Cle(i), projets.value(i));
    ini.Sauver(fichierSettings);
}

} // namespace ProjetsRecents
