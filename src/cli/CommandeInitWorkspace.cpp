// init-workspace: creates the workspace tree under the documents folder with the sample
// models, the sample project and the report templates, never replacing a usable file (one
// left empty or unreadable is written again), and prints what it created.
#include "Commandes.h"

#include "common/Erreurs.h"
#include "common/FichierTexte.h"
#include "reports/PreparationEtat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString dossierDocuments()
{
    const QString force = qEnvironmentVariable("QUANTELIO_DOCUMENTS");
    if (!force.isEmpty())
        return force;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

class Installation
{
public:
    explicit Installation(const QString &racine) : m_racine(racine) {}

    // Creates the folder (and its parents) when absent.
    bool dossier(const QString &relatif)
    {
        const QString chemin = m_racine.filePath(relatif);
        if (QFileInfo(chemin).isDir())
            return true;
        if (!QDir().mkpath(chemin)) {
            m_erreur = QStringLiteral("impossible de créer le dossier « %1 »").arg(QDir::toNativeSeparators(chemin));
            return false;
        }
        m_crees << chemin;
        return true;
    }

    // Copies a file of the program's resources when no usable file of that name exists: one
    // left empty or unreadable (a full disk during an earlier run) is replaced.
    bool fichier(const QString &source, const QString &relatif)
    {
        const QString chemin = m_racine.filePath(relatif);
        if (FichierUtilisable(chemin))
            return true;
        QFile entree(source);
        if (!entree.open(QIODevice::ReadOnly)) {
            m_erreur = QStringLiteral("l'exemple « %1 » manque au programme").arg(source);
            return false;
        }
        try {
            EcrireFichier(chemin, entree.readAll());
        } catch (const Erreur &e) {
            m_erreur = e.message();
            return false;
        }
        m_crees << chemin;
        return true;
    }

    // The report templates come from the report engine, which knows their current form.
    bool etats(const QString &relatif)
    {
        try {
            m_crees << InstallerEtatsParDefaut(m_racine.filePath(relatif));
        } catch (const Erreur &e) {
            m_erreur = e.message();
            return false;
        }
        return true;
    }

    const QStringList &crees() const { return m_crees; }
    const QString &erreur() const { return m_erreur; }

private:
    QDir m_racine;
    QStringList m_crees;
    QString m_erreur;
};

int executerInitWorkspace(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return ErreurUsage(QStringLiteral("usage : init-workspace"));
    const QString documents = dossierDocuments();
    if (documents.isEmpty())
        return ErreurUsage(QStringLiteral("dossier des documents introuvable (définissez QUANTELIO_DOCUMENTS)"));

    Installation installation(QDir(documents).filePath(QStringLiteral("Quantelio 2")));
    bool ok = installation.dossier(QStringLiteral("."));
    for (const char *dossier : {"Dossiers", "Dossiers/Modeles", "Dossiers/Metres", "Dossiers/Exportations",
                                "Etats", "Secours"}) {
        if (ok)
            ok = installation.dossier(QLatin1String(dossier));
    }

    // The sample models, and a sample project measured from one of them.
    const struct { const char *source, *cible; } exemples[] = {
        {":/modeles", "Dossiers/Modeles/"},
        {":/metres", "Dossiers/Metres/"},
    };
    for (const auto &exemple : exemples) {
        const QDir source(QLatin1String(exemple.source));
        for (const QString &nom : source.entryList(QDir::Files, QDir::Name)) {
            if (ok)
                ok = installation.fichier(source.filePath(nom), QLatin1String(exemple.cible) + nom);
        }
    }

    if (ok)
        ok = installation.etats(QStringLiteral("Etats"));

    for (const QString &chemin : installation.crees())
        Ecrire(QDir::toNativeSeparators(QDir::cleanPath(chemin)) + QLatin1Char('\n'));
    if (!ok)
        return ErreurUsage(installation.erreur());
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("init-workspace"),
    QStringLiteral("init-workspace    crée l'espace de travail « Quantelio 2 » et ses exemples (sans rien remplacer)"),
    executerInitWorkspace,
});

} // namespace
