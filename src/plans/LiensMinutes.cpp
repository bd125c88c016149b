#include "LiensMinutes.h"

#include "document/ClassesToisage.h"

namespace {

template<typename F>
void pourChaqueMesure(TPlansProjet &plans, F f)
{
    for (TPlan &plan : plans.Plans)
        for (TPagePlan &page : plan.Pages)
            for (TMesure &m : page.Mesures)
                f(m);
}

} // namespace

bool PlaceMinute(const TToisage &doc, quint64 identite, int &rubrique, int &minute)
{
    if (identite == 0)
        return false;
    for (int r = 0; r < doc.ListRubMin.Count(); ++r) {
        const TRubriqueMinutes *section = doc.ListRubMin[r];
        for (int k = 0; k < section->ListMinutes.Count(); ++k)
            if (section->ListMinutes[k]->Identite == identite) {
                rubrique = r;
                minute = k;
                return true;
            }
    }
    return false;
}

void IdentifierLiens(TPlansProjet &plans, const TToisage &doc)
{
    pourChaqueMesure(plans, [&doc](TMesure &m) {
        TLienMinute &l = m.Lien;
        if (l.Identite != 0 || l.Code.isEmpty() || l.Rubrique < 0 || l.Rubrique >= doc.ListRubMin.Count())
            return;
        const TRubriqueMinutes *section = doc.ListRubMin[l.Rubrique];
        if (l.Minute < 0 || l.Minute >= section->ListMinutes.Count())
            return;
        const TMinutes *minute = section->ListMinutes[l.Minute];
        if (minute->Modele == 1 && minute->Texte == l.Texte)
            l.Identite = minute->Identite;
    });
}

TPlansProjet PlansAEcrire(const TPlansProjet &plans, const TToisage &doc)
{
    TPlansProjet copie = plans;
    pourChaqueMesure(copie, [&doc](TMesure &m) {
        TLienMinute &l = m.Lien;
        if (l.Identite == 0)
            return;
        int rubrique = -1;
        int minute = -1;
        if (!PlaceMinute(doc, l.Identite, rubrique, minute)) {
            l = TLienMinute();
            return;
        }
        const TMinutes *objet = doc.ListRubMin[rubrique]->ListMinutes[minute];
        l.Rubrique = rubrique;
        l.Minute = minute;
        l.Texte = objet->Texte;
        l.Localisation = objet->Localisation;
        l.Identite = 0;
    });
    return copie;
}
