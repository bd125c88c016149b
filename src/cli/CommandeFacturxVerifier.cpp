// facturx-verifier FICHIER.pdf: checks a Factur-X file, ours or a supplier's: the embedded
// factur-x.xml, the PDF/A-3 and Factur-X markers of its XMP, the XML and the business rules
// of EN 16931 on its figures. One line per failed rule.
#include "Commandes.h"

#include "factures/FacturX.h"

#include <QFile>

namespace {

int executerFacturxVerifier(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return ErreurUsage(QStringLiteral("usage : facturx-verifier FICHIER.pdf"));
    QFile fichier(arguments.first());
    if (!fichier.open(QIODevice::ReadOnly))
        return ErreurUsage(QStringLiteral("impossible de lire « %1 » : %2").arg(arguments.first(), fichier.errorString()));
    const QList<TRegleEnDefaut> defauts = VerifierFacturX(fichier.readAll());
    for (const TRegleEnDefaut &d : defauts)
        Ecrire(d.regle + QStringLiteral(" : ") + d.message + QLatin1Char('\n'));
    if (!defauts.isEmpty())
        return SortieAnomalies;
    Ecrire(QStringLiteral("Factur-X conforme (EN 16931) : aucune règle en défaut.\n"));
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("facturx-verifier"),
    QStringLiteral("facturx-verifier FICHIER.pdf    vérifie une facture Factur-X (pièce jointe, XMP, règles EN 16931)"),
    executerFacturxVerifier,
});

} // namespace
