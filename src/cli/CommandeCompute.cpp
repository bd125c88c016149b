// quantelio2-cli compute FILE [--json]: quantities, décomptes and totals of a document.
#include "Commandes.h"

#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "formula/AnomaliesCalcul.h"
#include "formula/SortieCalcul.h"

namespace {

int executerCompute(const QStringList &arguments)
{
    QString chemin;
    bool json = false;
    for (const QString &a : arguments) {
        if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1String("--")) || !chemin.isEmpty())
            return ErreurUsage(QStringLiteral("usage : compute FICHIER [--json]"));
        else
            chemin = a;
    }
    if (chemin.isEmpty())
        return ErreurUsage(QStringLiteral("usage : compute FICHIER [--json]"));

    TToisage &doc = DocumentJusquALaSortie(chemin);
    // A calculation that cannot be evaluated counts for 0: the results are printed all the
    // same, but a script must not take them for a sound quote.
    QList<AnomalieCalcul> anomalies;
    if (const int statut = LireEtCalculer(doc, anomalies, true); statut != SortieSucces)
        return statut;
    const auto ecrire = [](QByteArrayView tranche) { EcrireOctets(tranche); };
    if (json)
        EcrireCalculJsonUtf8(doc, anomalies, ecrire);
    else
        EcrireCalculTableauUtf8(doc, ecrire);
    SignalerAnomalies(anomalies);
    return anomalies.isEmpty() ? SortieSucces : SortieAnomalies;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("compute"),
    QStringLiteral("compute FICHIER [--json]  calcule le projet : quantités, décomptes et totaux"),
    executerCompute,
});

} // namespace
