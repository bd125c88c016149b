#include "TotalLigne.h"

#include "document/ClassesToisage.h"

LigneChiffree ChiffrerPrestation(const TToisage &doc, const TPrestation &p)
{
    return ChiffrerLigne(p.Qte, doc.RenvoiNbDecimaleUnite(p.Unite), p.PrixV, p.PrixR, doc.PourcentProjet());
}

DevisChiffre ChiffrerDevis(const TToisage &doc)
{
    DevisChiffre devis;
    Currency ht;
    for (int r = 0; r < doc.ListRubPres.Count(); ++r) {
        RubriqueChiffree rubrique{r, Currency()};
        bool compte = false;
        for (const TPrestation *p : doc.ListRubPres.at(r)->ListPrestation) {
            if (!p->ACompter)
                continue;
            compte = true;
            rubrique.sousTotal += ChiffrerPrestation(doc, *p).total;
        }
        if (!compte)
            continue;
        ht += rubrique.sousTotal;
        devis.rubriques.push_back(rubrique);
    }
    devis.totaux = TotauxDuHt(ht, doc.TvaProjet());
    return devis;
}
