// init-workspace: creates the workspace tree under the documents folder with the sample
// models, the sample project and the report templates, never replacing a usable file (one
// left empty or unreadable is written again), and prints what it created.
#include "Commandes.h"

#include "reports/EspaceTravail.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString dossierDocuments()
{
    const QString force = qEnvironmentVariable("QUANTELIO_DOCUMENTS");
    if (!force.isEmpty())
        return force;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

int executerInitWorkspace(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return ErreurUsage(QStringLiteral("usage : init-workspace"));
    const QString documents = dossierDocuments();
    if (documents.isEmpty())
        return ErreurUsage(QStringLiteral("dossier des documents introuvable (définissez QUANTELIO_DOCUMENTS)"));

    const TCreationEspace creation = CreerEspaceTravail(documents);
    for (const QString &chemin : creation.crees)
        Ecrire(QDir::toNativeSeparators(chemin) + QLatin1Char('\n'));
    if (!creation.ok())
        return ErreurUsage(creation.erreur);
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("init-workspace"),
    QStringLiteral("init-workspace    crée l'espace de travail « Quantelio 2 » et ses exemples (sans rien remplacer)"),
    executerInitWorkspace,
});

} // namespace
