#include "Commandes.h"

#include "common/Erreurs.h"
#include "document/ChargementToisage.h"
#include "document/ClassesToisage.h"
#include "formula/AnomaliesCalcul.h"

TToisage &DocumentJusquALaSortie(const QString &chemin)
{
    static TToisage *document = nullptr;
    document = new TToisage(chemin);
    return *document;
}

int LireEtCalculer(TToisage &doc)
{
    QString message;
    if (!doc.FileToisageExist(message))
        return ErreurUsage(message);
    ChargerToisage(doc);
    try {
        QStringList anomalies;
        doc.CalculerToisage(anomalies, false);
        doc.CalculerTotalGeneral();
    } catch (const FauteArithmetique &e) {
        // The computation ends at the calculation that raised the fault.
        EcrireErreur(QStringLiteral("faute : ") + e.message() + QLatin1Char('\n'));
        return SortieAnomalies;
    }
    return SortieSucces;
}

int SignalerAnomalies(TToisage &doc)
{
    const QList<AnomalieCalcul> anomalies = AnomaliesMesurees(doc);
    for (const AnomalieCalcul &anomalie : anomalies)
        EcrireErreur(QStringLiteral("anomalie : ") + TexteAnomalie(anomalie) + QLatin1Char('\n'));
    return int(anomalies.size());
}
