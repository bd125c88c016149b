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

    TToisage &doc = DocumentJusquALaSortie(chemin);
    if (const int statut = LireEtCalculer(doc); statut != SortieSucces)
        return statut;
    EcrireOctets(json ? CalculJsonUtf8(doc) : CalculTableauUtf8(doc));
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("compute"),
    QStringLiteral("compute FICHIER [--json]  calcule le projet : quantités, décomptes et totaux"),
    executerCompute,
});

} // namespace
