#include "TotauxFacture.h"

#include "common/Erreurs.h"

#include <algorithm>

namespace {

[[noreturn]] void depassement()
{
    throw FauteArithmetique(QStringLiteral("Dépassement de capacité dans un montant de la facture."));
}

qint64 somme(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qAddOverflow(a, b, &r))
        depassement();
    return r;
}

qint64 difference(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qSubOverflow(a, b, &r))
        depassement();
    return r;
}

TVentilationTVA &groupe(QList<TVentilationTVA> &ventilation, TCategorieTVA categorie, TauxCentiemes taux)
{
    for (TVentilationTVA &v : ventilation)
        if (v.categorie == categorie && v.taux == taux)
            return v;
    TVentilationTVA v;
    v.categorie = categorie;
    v.taux = taux;
    ventilation.append(v);
    return ventilation.last();
}

} // namespace

qint64 ProduitArrondi(qint64 a, qint64 b, qint64 d)
{
    qint64 p = 0;
    if (qMulOverflow(a, b, &p))
        depassement();
    const qint64 q = p / d;
    const qint64 r = p % d;
    // Half away from zero: the remainder has the sign of the product.
    if (2 * (r < 0 ? -r : r) >= d)
        return p < 0 ? q - 1 : q + 1;
    return q;
}

TTotauxFacture CalculerTotaux(const TFacture &facture)
{
    TTotauxFacture t;
    for (const TLigneFacture &l : facture.lignes) {
        t.totalLignes = somme(t.totalLignes, l.totalHT);
        TVentilationTVA &v = groupe(t.ventilation, l.categorie, l.tauxTVA);
        v.base = somme(v.base, l.totalHT);
    }
    for (const TDeduction &d : facture.deductions) {
        TVentilationTVA &v = groupe(t.ventilation, d.categorie, d.tauxTVA);
        if (d.supplement) {
            t.totalSupplements = somme(t.totalSupplements, d.montantHT);
            v.base = somme(v.base, d.montantHT);
        } else {
            t.totalDeductions = somme(t.totalDeductions, d.montantHT);
            v.base = difference(v.base, d.montantHT);
        }
    }
    std::stable_sort(t.ventilation.begin(), t.ventilation.end(),
                     [](const TVentilationTVA &a, const TVentilationTVA &b) { return a.taux > b.taux; });
    // VAT is computed once per group, on its base: the figure EN 16931 checks (BR-CO-17).
    for (TVentilationTVA &v : t.ventilation) {
        v.montant = ProduitArrondi(v.base, v.taux, 10000);
        if (MotifExonerationRequis(v.categorie))
            v.motif = facture.motifExoneration;
        t.totalTVA = somme(t.totalTVA, v.montant);
    }
    t.totalHT = somme(difference(t.totalLignes, t.totalDeductions), t.totalSupplements);
    t.totalTTC = somme(t.totalHT, t.totalTVA);
    t.dejaPaye = facture.dejaPaye;
    t.netAPayer = difference(t.totalTTC, t.dejaPaye);
    t.retenue = ProduitArrondi(t.totalTTC, facture.tauxRetenue, 10000);
    t.netApresRetenue = difference(t.netAPayer, t.retenue);
    return t;
}
