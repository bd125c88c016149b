#include "PlansProjet.h"

#include "FormuleMesure.h"

TEchellePage TEchellePage::Calibrer(const QPointF &a, const QPointF &b, double metres)
{
    TEchellePage page;
    const TEchelle echelle = TEchelle::DepuisDeuxPoints(a, b, metres);
    if (!echelle.Definie())
        return page;
    page.Mode = TModeEchelle::Calibration;
    page.MetresParUnite = echelle.MetresParUnite;
    page.A = a;
    page.B = b;
    page.Longueur = metres;
    return page;
}

TEchellePage TEchellePage::Imprimee(double denominateur)
{
    TEchellePage page;
    const TEchelle echelle = TEchelle::DepuisEchelleImprimee(denominateur);
    if (!echelle.Definie())
        return page;
    page.Mode = TModeEchelle::Imprimee;
    page.MetresParUnite = echelle.MetresParUnite;
    page.Denominateur = denominateur;
    return page;
}

TPagePlan &TPlan::Page(int index)
{
    for (TPagePlan &page : Pages)
        if (page.Index == index)
            return page;
    Pages.append(TPagePlan{index, {}, {}});
    return Pages.last();
}

const TPagePlan *TPlan::TrouverPage(int index) const
{
    for (const TPagePlan &page : Pages)
        if (page.Index == index)
            return &page;
    return nullptr;
}

double ValeurMesure(const TMesure &mesure, const TEchelle &echelle)
{
    const double facteur = echelle.Definie() ? echelle.MetresParUnite : 1.0;
    switch (mesure.Type) {
    case TTypeMesure::Longueur:
        return Geometrie::Longueur(mesure.Points) * facteur;
    case TTypeMesure::Perimetre:
        return Geometrie::Perimetre(mesure.Points) * facteur;
    case TTypeMesure::Surface: {
        double aire = Geometrie::Aire(mesure.Points);
        for (const TPolyligne &trou : mesure.Deductions)
            aire -= Geometrie::Aire(trou);
        return aire * facteur * facteur;
    }
    case TTypeMesure::Comptage:
        return double(mesure.Points.size());
    case TTypeMesure::Murs: {
        double murs = Geometrie::Perimetre(mesure.Points) * facteur * mesure.Hauteur;
        for (const QSizeF &o : mesure.Ouvertures)
            murs -= o.width() * o.height();
        return murs;
    }
    }
    return 0.0;
}

QString TexteMesure(const TMesure &mesure, const TEchelle &echelle, int decimales)
{
    return FormuleMesure(mesure, echelle, decimales).Texte;
}

QString NomTypeMesure(TTypeMesure type)
{
    switch (type) {
    case TTypeMesure::Longueur:
        return QStringLiteral("Longueur");
    case TTypeMesure::Perimetre:
        return QStringLiteral("Périmètre");
    case TTypeMesure::Surface:
        return QStringLiteral("Surface");
    case TTypeMesure::Comptage:
        return QStringLiteral("Comptage");
    case TTypeMesure::Murs:
        return QStringLiteral("Murs");
    }
    return QString();
}
