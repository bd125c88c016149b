#include "TablesResultat.h"

#include "document/ClassesToisage.h"

#include <cmath>

void TablesResultat::vider()
{
    CdsRubPrest.clear();
    CdsPrest.clear();
    CdsDecompte.clear();
}

namespace {

float arrondirQuantite(float qte, int decimales)
{
    // Widened to double, rounded to the unit's decimals, ties to even: 0,125 -> 0,12; 0,375 -> 0,38.
    const double echelle = std::pow(10.0, std::clamp(decimales, 0, 9));
    return static_cast<float>(static_cast<double>(ArrondiBanquier(static_cast<double>(qte) * echelle)) / echelle);
}

} // namespace

void TablesResultat::charger(const TToisage &doc)
{
    vider();
    if (doc.ListRubPres.Count() == 0)
        return;
    const double coefficient = 1.0 + doc.PourcentProjet().toDouble() / 100.0;
    for (int i = 0; i < doc.ListRubPres.Count(); ++i) {
        const TRubriquePrestation &rub = *doc.ListRubPres[i];
        CdsRubPrest.push_back({i, rub.Texte.left(200)});
        bool compte = false;
        for (int j = 0; j < rub.ListPrestation.Count(); ++j) {
            const TPrestation &p = *rub.ListPrestation[j];
            if (!p.ACompter)
                continue;
            compte = true;
            LignePrest l;
            l.Id = p.Id;
            l.Key_F = i;
            l.Texte = p.Texte.left(250);
            l.Unite = p.Unite.left(10);
            l.PrixV = Currency::fromDouble(p.PrixV.toDouble() * coefficient);
            l.PrixR = p.PrixR;
            l.Qte = arrondirQuantite(p.Qte, doc.RenvoiNbDecimaleUnite(p.Unite));
            CdsPrest.push_back(l);
            for (int k = 0; k < p.ListDecompte.Count(); ++k) {
                const TDecompte &d = *p.ListDecompte[k];
                CdsDecompte.push_back({p.Id, (QStringLiteral("Localisation : ") + d.Localisation).left(200),
                                       (QStringLiteral("Calcul : ") + d.Decompte).left(200),
                                       static_cast<float>(d.Qte.toDouble())});
            }
        }
        if (!compte)
            CdsRubPrest.pop_back();
    }
}

std::vector<TableEtat> TablesResultat::versTablesEtat() const
{
    TableEtat r{QStringLiteral("Rubriques"), {QStringLiteral("NumRubPrest"), QStringLiteral("NomRubPrest")}, {}};
    for (const LigneRubPrest &l : CdsRubPrest)
        r.lignes.push_back({ValeurEtat::deNombre(l.NumRubPrest), ValeurEtat::deTexte(l.NomRubPrest)});
    TableEtat p{QStringLiteral("Prestations"),
                {QStringLiteral("Id"), QStringLiteral("Key_F"), QStringLiteral("Texte"), QStringLiteral("Unite"),
                 QStringLiteral("PrixV"), QStringLiteral("PrixR"), QStringLiteral("Qte")},
                {}};
    for (const LignePrest &l : CdsPrest)
        p.lignes.push_back({ValeurEtat::deNombre(l.Id), ValeurEtat::deNombre(l.Key_F), ValeurEtat::deTexte(l.Texte),
                            ValeurEtat::deTexte(l.Unite), ValeurEtat::deMonnaie(l.PrixV), ValeurEtat::deMonnaie(l.PrixR),
                            ValeurEtat::deSingle(l.Qte)});
    TableEtat d{QStringLiteral("Decomptes"),
                {QStringLiteral("Key_F"), QStringLiteral("Localisation"), QStringLiteral("Calcul"), QStringLiteral("Qte")},
                {}};
    for (const LigneDecompte &l : CdsDecompte)
        d.lignes.push_back({ValeurEtat::deNombre(l.Key_F), ValeurEtat::deTexte(l.Localisation),
                            ValeurEtat::deTexte(l.Calcul), ValeurEtat::deSingle(l.Qte)});
    return {r, p, d};
}
