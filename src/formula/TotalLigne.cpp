#include "TotalLigne.h"

#include "document/ClassesToisage.h"

LigneChiffree ChiffrerPrestation(const TToisage &doc, const TPrestation &p)
{
    return ChiffrerLigne(p.Qte, doc.RenvoiNbDecimaleUnite(p.Unite), p.PrixV, p.PrixR, doc.PourcentProjet());
}
