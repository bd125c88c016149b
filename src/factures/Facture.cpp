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

QString CodeCategorieTVA(TCategorieTVA categorie)
{
    switch (categorie) {
    case TCategorieTVA::Normale: return QStringLiteral("S");
    case TCategorieTVA::TauxZero: return QStringLiteral("Z");
    case TCategorieTVA::Exoneree: return QStringLiteral("E");
    case TCategorieTVA::Autoliquidation: return QStringLiteral("AE");
    }
    return QStringLiteral("S");
}

bool CategorieTVADepuisCode(const QString &code, TCategorieTVA &categorie)
{
    for (TCategorieTVA c : {TCategorieTVA::Normale, TCategorieTVA::TauxZero, TCategorieTVA::Exoneree,
                            TCategorieTVA::Autoliquidation})
        if (CodeCategorieTVA(c) == code) {
            categorie = c;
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
