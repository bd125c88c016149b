/*
 * Packs a saved project file and the plain files of its plans folder into one zip, and unpacks
 * such a zip into a chosen folder. Export writes to a side file ending in .partiel, closes it
 * through libzip and only then renames it to the name asked for. Import first walks every entry
 * and refuses the whole archive on any name outside the project-or-plans shape, a second project
 * or plans folder, a size beyond MaxOctetsArchive, or a clash in the target folder. Only then does
 * it write, and on an Erreur while writing it removes the files already written and the plans
 * folder.
 */
#include "ArchiveProjet.h"

#include "DossierPlans.h"
#include "common/Erreurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <memory>
#include <zip.h>

namespace {

// Every import refusal goes through here, so all of them share one message that names the archive;
// it never returns, so callers can use it like a throw.
[[noreturn]] void refuser(const QString &archive, const QString &raison)
{
    throw ErreurFichier(QStringLiteral("L'archive « %1 » ne peut pas être ouverte : %2.")
                            .arg(QDir::toNativeSeparators(archive), raison));
}

// Deleter for the archive handle: zip_discard drops it without writing, so an export that throws
// before zip_close writes nothing.
struct FermerZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FermerZip>;

// Closes one entry opened for reading when its loop turn ends, including when that turn is
// refused.
struct FermerFichierZip
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// A plain file name: nothing that could lead out of the folder it goes into.
bool nomSimple(const QString &nom)
{
    // A colon is refused as well as both slashes; an empty name is refused too, so a name starting
    // with '/' splits into an empty first part and fails.
    return !nom.isEmpty() && nom != u"." && nom != u".." && !nom.contains(QLatin1Char('/'))
        && !nom.contains(QLatin1Char('\\')) && !nom.contains(QLatin1Char(':'));
}

// One checked entry kept for the writing pass: its libzip index, its relative path, and the size
// its header announced, which caps what the read loop accepts.
struct Entree
{
    zip_uint64_t index = 0;
    QString chemin; // relative to the folder unpacked into
    qint64 taille = 0;
};

} // namespace

void ExporterProjetComplet(const QString &cheminProjet, const QString &archive)
{
    const QFileInfo projet(cheminProjet);
    // A missing project stops the export before any file is touched.
    if (!projet.isFile())
        throw ErreurFichier(QStringLiteral("Le projet « %1 » n'existe pas.").arg(QDir::toNativeSeparators(cheminProjet)));
    // Written beside the archive under another name, then put in place: a failure leaves no
    // half archive under the name asked for.
    const QString provisoire = archive + QStringLiteral(".partiel");
    QFile::remove(provisoire);
    int erreur = 0;
    zip_t *z = zip_open(QFile::encodeName(provisoire).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    const QString echec = QStringLiteral("Impossible d'écrire l'archive « %1 ».").arg(QDir::toNativeSeparators(archive));
    if (!z)
        throw ErreurFichier(echec);
    Zip garde(z);
    // Queues one file under its archive name; zip_source_file only records the path, so the file
    // is read at zip_close. libzip owns the source only once zip_file_add succeeds, so a failed
    // add frees it here.
    auto ajouter = [&](const QString &source, const QString &nom) {
        zip_source_t *s = zip_source_file(z, QFile::encodeName(source).constData(), 0, -1);
        if (!s)
            throw ErreurFichier(echec);
        if (zip_file_add(z, nom.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(s);
            throw ErreurFichier(echec);
        }
    };
    ajouter(projet.absoluteFilePath(), projet.fileName());
    const QDir plans(DossierPlansProjet(cheminProjet));
    if (plans.exists()) {
        // Plans go under the folder's own name, e.g. Maison.plans/plan.pdf, which is the two-part
        // shape the import accepts; subfolders are not listed.
        const QString prefixe = plans.dirName() + QLatin1Char('/');
        for (const QFileInfo &f : plans.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            ajouter(f.absoluteFilePath(), prefixe + f.fileName());
    }
    // zip_close writes the files only now; on success the handle is gone.
    if (zip_close(z) != 0) {
        QFile::remove(provisoire);
        throw ErreurFichier(echec);
    }
    // After a successful zip_close libzip has already freed the handle, so the guard must let go
    // of it to avoid freeing it twice.
    garde.release();
    // QFile::rename does not overwrite an existing file, so the old archive is removed first.
    QFile::remove(archive);
    if (!QFile::rename(provisoire, archive)) {
        QFile::remove(provisoire);
        throw ErreurFichier(echec);
    }
}

QString OuvrirArchiveProjet(const QString &archive, const QString &dossier)
{
    int erreur = 0;
    // ZIP_CHECKCONS has libzip check the archive's consistency on open, so a damaged file is
    // refused here.
    zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
    if (!z)
        refuser(archive, QStringLiteral("ce n'est pas une archive .zip lisible"));
    Zip garde(z);

    // First the whole list is checked: nothing is written from an archive that is refused.
    QString projet;
    QString dossierPlans;
    QList<Entree> entrees;
    qint64 total = 0;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Both the name and the size must be known, because the size is what bounds each entry and
        // the total.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            refuser(archive, QStringLiteral("une entrée est illisible"));
        const QString nom = QString::fromUtf8(st.name);
        if (nom.endsWith(QLatin1Char('/')))
            continue; // a folder entry: the folder is made for its files
        const QStringList parts = nom.split(QLatin1Char('/'));
        // Example: 'Maison.ql2' is a project and 'Maison.plans/plan.pdf' is a plan, while
        // 'Maison.plans/a/b.pdf' and '../x.ql2' are refused. The .ql2 test ignores case, but the
        // .plans test does not.
        const bool racine = parts.size() == 1 && nomSimple(parts[0]) && parts[0].endsWith(QStringLiteral(".ql2"), Qt::CaseInsensitive);
        const bool plan = parts.size() == 2 && nomSimple(parts[0]) && nomSimple(parts[1]) && parts[0].endsWith(QStringLiteral(".plans"));
        if (racine) {
            if (!projet.isEmpty())
                refuser(archive, QStringLiteral("elle contient plusieurs projets"));
            projet = nom;
        } else if (plan) {
            if (!dossierPlans.isEmpty() && dossierPlans != parts[0])
                refuser(archive, QStringLiteral("elle contient plusieurs dossiers de plans"));
            dossierPlans = parts[0];
        } else {
            refuser(archive, QStringLiteral("l'entrée « %1 » n'est ni le projet ni un de ses plans").arg(nom));
        }
        // Each announced size is checked alone and in the running sum; with the 4 GiB limit,
        // entries of 3 GiB and 2 GiB are refused at the second.
        total += qint64(st.size);
        if (st.size > zip_uint64_t(MaxOctetsArchive) || total > MaxOctetsArchive)
            refuser(archive, QStringLiteral("son contenu dépasse %1 Go").arg(MaxOctetsArchive >> 30));
        entrees.append({zip_uint64_t(i), nom, qint64(st.size)});
    }
    if (projet.isEmpty())
        refuser(archive, QStringLiteral("elle ne contient aucun projet (.ql2)"));
    // Only the plans folder of this project is accepted: 'Maison.ql2' allows only 'Maison.plans',
    // the name DossierPlansProjet would give it.
    if (!dossierPlans.isEmpty() && dossierPlans != QFileInfo(projet).completeBaseName() + QStringLiteral(".plans"))
        refuser(archive, QStringLiteral("le dossier « %1 » n'est pas celui des plans du projet").arg(dossierPlans));
    const QDir cible(dossier);
    // Nothing in the target is overwritten: an existing project or plans folder with the same name
    // refuses the archive before any write.
    if (QFileInfo::exists(cible.filePath(projet)) || (!dossierPlans.isEmpty() && QFileInfo::exists(cible.filePath(dossierPlans))))
        refuser(archive, QStringLiteral("« %1 » existe déjà dans « %2 »").arg(projet, QDir::toNativeSeparators(dossier)));
    if (!dossierPlans.isEmpty() && !cible.mkpath(dossierPlans))
        refuser(archive, QStringLiteral("le dossier « %1 » ne peut pas être créé").arg(cible.filePath(dossierPlans)));

    QStringList ecrits;
    try {
        for (const Entree &e : entrees) {
            std::unique_ptr<zip_file_t, FermerFichierZip> f(zip_fopen_index(z, e.index, 0));
            if (!f)
                refuser(archive, QStringLiteral("l'entrée « %1 » est illisible").arg(e.chemin));
            // QSaveFile writes to a temporary file and replaces the target only on commit, so an
            // entry refused partway leaves no partial file.
            QSaveFile sortie(cible.filePath(e.chemin));
            if (!sortie.open(QIODevice::WriteOnly))
                refuser(archive, QStringLiteral("« %1 » ne peut pas être écrit").arg(cible.filePath(e.chemin)));
            // Never more than the size announced: a lying entry cannot fill the disk.
            QByteArray tampon(64 * 1024, Qt::Uninitialized);
            qint64 lus = 0;
            for (;;) {
                const zip_int64_t k = zip_fread(f.get(), tampon.data(), zip_uint64_t(tampon.size()));
                if (k < 0)
                    refuser(archive, QStringLiteral("l'entrée « %1 » est endommagée").arg(e.chemin));
                if (k == 0)
                    break;
                // Bytes are counted before they are written, so a chunk that runs past the
                // announced size is refused without reaching the file.
                lus += k;
                if (lus > e.taille || sortie.write(tampon.constData(), k) != k)
                    refuser(archive, QStringLiteral("l'entrée « %1 » est endommagée").arg(e.chemin));
            }
            if (!sortie.commit())
                refuser(archive, QStringLiteral("« %1 » ne peut pas être écrit").arg(cible.filePath(e.chemin)));
            // Only committed files are recorded, and this is the list the cleanup removes.
            ecrits.append(cible.filePath(e.chemin));
        }
    } catch (const Erreur &) {
        // A damaged entry found while unpacking: what came before it goes too.
        for (const QString &f : ecrits)
            QFile::remove(f);
        // rmdir removes only an empty folder; the folder did not exist before this call, so
        // removing the written files is what lets it go.
        if (!dossierPlans.isEmpty())
            cible.rmdir(dossierPlans);
        throw;
    }
    return cible.filePath(projet);
}
