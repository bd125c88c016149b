// factures [--verifier]: lists the workspace's register of issued invoices, or checks its
// chain of digests (a changed, removed or inserted row, a gap in a series).
#include "Commandes.h"

#include "factures/RegistreFactures.h"
#include "factures/RenduFacture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString cheminRegistre()
{
    QString documents = qEnvironmentVariable("QUANTELIO_DOCUMENTS");
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return TRegistreFactures::CheminDansDossiers(QDir(documents).filePath(QStringLiteral("Quantelio 2/Dossiers")));
}

int lister(const TRegistreFactures &registre)
{
    const QList<TDocumentEmis> documents = registre.Documents();
    const QDate aujourdhui = QDate::currentDate();
    for (const TDocumentEmis &d : documents) {
        const qint64 paye = registre.Paye(d.numero);
        Ecrire(QStringList{d.numero, d.dateEmission.toString(QStringLiteral("dd/MM/yyyy")), NomTypeFacture(d.type), d.client,
                           QStringLiteral("TTC ") + TexteMontant(d.totalTTC), QStringLiteral("payé ") + TexteMontant(paye),
                           TexteStatutFacture(registre.Statut(d, aujourdhui))}
                   .join(QStringLiteral(" | "))
               + QLatin1Char('\n'));
    }
    if (documents.isEmpty())
        Ecrire(QStringLiteral("Aucun document émis.\n"));
    return SortieSucces;
}

int verifier(const TRegistreFactures &registre)
{
    const QStringList fautes = registre.Verifier();
    for (const QString &f : fautes)
        Ecrire(f + QLatin1Char('\n'));
    if (!fautes.isEmpty())
        return SortieAnomalies;
    Ecrire(QStringLiteral("Registre intègre : %1 document(s), %2 paiement(s).\n")
               .arg(registre.Documents().size())
               .arg(registre.Paiements().size()));
    return SortieSucces;
}

int executerFactures(const QStringList &arguments)
{
    const bool verification = arguments == QStringList{QStringLiteral("--verifier")};
    if (!arguments.isEmpty() && !verification)
        return ErreurUsage(QStringLiteral("usage : factures [--verifier]"));
    const QString chemin = cheminRegistre();
    if (!QFileInfo::exists(chemin)) {
        // Listing never creates the register: nothing was issued yet.
        Ecrire(QStringLiteral("Aucun document émis.\n"));
        return SortieSucces;
    }
    const TRegistreFactures registre(chemin);
    return verification ? verifier(registre) : lister(registre);
}

const EnregistrementCommande enregistrement({
    QStringLiteral("factures"),
    QStringLiteral("factures [--verifier]    liste le registre des factures émises, ou vérifie sa chaîne d'empreintes"),
    executerFactures,
});

} // namespace
