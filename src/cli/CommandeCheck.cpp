// quantelio2-cli check FILE: the anomalies of every calculation of a document.
#include "Commandes.h"

#include "common/Erreurs.h"
#include "document/ChargementToisage.h"
#include "document/ClassesToisage.h"

namespace {

int executerCheck(const QStringList &arguments)
{
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1String("--")))
        return ErreurUsage(QStringLiteral("usage : check FICHIER"));
    TToisage doc(arguments.first());
    QString message;
    if (!doc.FileToisageExist(message))
        return ErreurUsage(message);
    ChargerToisage(doc);

    QStringList lignes;
    bool correct = true;
    QString faute;
    try {
        correct = doc.ControlerModele(lignes);
    } catch (const FauteArithmetique &e) {
        // The check stops at the calculation that raised the fault.
        correct = false;
        faute = e.message();
    }
    for (const QString &ligne : lignes)
        Ecrire(ligne + QLatin1Char('\n'));
    if (!faute.isEmpty())
        Ecrire(QStringLiteral("faute : ") + faute + QLatin1Char('\n'));
    return correct ? SortieSucces : SortieAnomalies;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("check"),
    QStringLiteral("check FICHIER        contrôle chaque calcul du document (une ligne par anomalie)"),
    executerCheck,
});

} // namespace
