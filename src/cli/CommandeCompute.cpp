// quantelio2-cli compute FILE [--json]: quantities, décomptes and totals of a document.
#include "Commandes.h"

#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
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

    TToisage doc(chemin);
    QString message;
    if (!doc.FileToisageExist(message))
        return ErreurUsage(message);
    doc.Charger();
    try {
        QStringList anomalies;
        doc.CalculerToisage(anomalies, false);
        doc.CalculerTotalGeneral();
    } catch (const FauteArithmetique &e) {
        // The computation ends at the calculation that raised the fault: no partial result.
        EcrireErreur(QStringLiteral("faute : ") + e.message() + QLatin1Char('\n'));
        return SortieAnomalies;
    }
    Ecrire(json ? TexteCalculJson(doc) : TexteCalculTableau(doc));
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("compute"),
    QStringLiteral("compute FICHIER [--json]  calcule le projet : quantités, décomptes et totaux"),
    executerCompute,
});

} // namespace
