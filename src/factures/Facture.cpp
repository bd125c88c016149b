#include "Facture.h"

namespace {

struct NomsType
{
    TTypeFacture type;
    const char *nom;
    const char *titre;  // UTF-8
    const char *code;
};

constexpr NomsType nomsTypes[] = {
    {TTypeFacture::Facture, "facture", "Facture", "380"},
    {TTypeFacture::Acompte, "acompte", "Facture d'acompte", "386"},
    {TTypeFacture::Situation, "situation", "Facture de situation", "380"},
    {TTypeFacture::Finale, "finale", "Facture finale", "380"},
    {TTypeFacture::Avoir, "avoir", "Avoir", "381"},
};

const NomsType &noms(TTypeFacture type)
{
    for (const NomsType &n : nomsTypes)
        if (n.type == type)
            return n;
    return nomsTypes[0];
}

} // namespace

QString NomTypeFacture(TTypeFacture type) { return QString::fromLatin1(noms(type).nom); }
QString TitreTypeFacture(TTypeFacture type) { return QString::fromUtf8(noms(type).titre); }
QString CodeTypeFacture(TTypeFacture type) { return QString::fromLatin1(noms(type).code); }

bool TypeFactureDepuisNom(const QString &nom, TTypeFacture &type)
{
    for (const NomsType &n : nomsTypes)
        if (nom == QLatin1String(n.nom)) {
            type = n.type;
            return true;
        }
    return false;
}

namespace {

struct ProprietesTVA
{
    TCategorieTVA categorie;
    const char *code;
    const char *prefixe;
    bool motif;
    bool tauxNul;
};

constexpr ProprietesTVA categoriesTVA[] = {
    {TCategorieTVA::Normale, "S", "BR-S", false, false},
    {TCategorieTVA::TauxZero, "Z", "BR-Z", false, true},
    {TCategorieTVA::Exoneree, "E", "BR-E", true, true},
    {TCategorieTVA::Autoliquidation, "AE", "BR-AE", true, true},
    {TCategorieTVA::IntraCommunautaire, "K", "BR-IC", true, true},
    {TCategorieTVA::Export, "G", "BR-G", true, true},
    {TCategorieTVA::HorsChamp, "O", "BR-O", true, false},
    {TCategorieTVA::Igic, "L", "BR-IG", false, false},
    {TCategorieTVA::Ipsi, "M", "BR-IP", false, false},
};

const ProprietesTVA &proprietes(TCategorieTVA categorie)
{
    for (const ProprietesTVA &p : categoriesTVA)
        if (p.categorie == categorie)
            return p;
    return categoriesTVA[0];
}

} // namespace

QString CodeCategorieTVA(TCategorieTVA categorie) { return QLatin1String(proprietes(categorie).code); }
QString PrefixeReglesTVA(TCategorieTVA categorie) { return QLatin1String(proprietes(categorie).prefixe); }
bool MotifExonerationRequis(TCategorieTVA categorie) { return proprietes(categorie).motif; }
bool TauxNulRequis(TCategorieTVA categorie) { return proprietes(categorie).tauxNul; }

bool CategorieTVADepuisCode(const QString &code, TCategorieTVA &categorie)
{
    for (const ProprietesTVA &p : categoriesTVA)
        if (code == QLatin1String(p.code)) {
            categorie = p.categorie;
            return true;
        }
    return false;
}

QString TexteCategorieOperation(TCategorieOperation categorie)
{
    switch (categorie) {
    case TCategorieOperation::PrestationServices: return QStringLiteral("Prestation de services");
    case TCategorieOperation::LivraisonBiens: return QStringLiteral("Livraison de biens");
    case TCategorieOperation::Mixte: return QStringLiteral("Mixte (livraison de biens et prestation de services)");
    }
    return {};
}

QString TQuantite::texte() const
{
    return TexteDecimal(valeur, decimales);
}

QString TexteDecimal(qint64 valeur, int decimales)
{
    const bool negatif = valeur < 0;
    // The magnitude as unsigned, so the smallest value has one too.
    quint64 absolu = negatif ? 0 - static_cast<quint64>(valeur) : static_cast<quint64>(valeur);
    QString chiffres = QString::number(absolu);
    if (decimales > 0) {
        if (chiffres.size() <= decimales)
            chiffres = QString(decimales + 1 - chiffres.size(), QLatin1Char('0')) + chiffres;
        chiffres.insert(chiffres.size() - decimales, QLatin1Char('.'));
    }
    return negatif ? QLatin1Char('-') + chiffres : chiffres;
}
