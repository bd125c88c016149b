#include "UExpressions.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

struct EntreeNom
{
    const char *nom;
    TOpType op;
};

// The names the scanner knows, sorted for a binary search.
constexpr EntreeNom TableNoms[] = {
    {"%", OpMod}, {"*", OpMult}, {"+", OpPlus}, {"-", OpSous}, {"/", OpDiv},
    {"^", OpExposant}, {"abs", OpAbs}, {"acos", OpACos}, {"arccos", OpACos},
    {"arcsin", OpASin}, {"arctan", OpATan}, {"arrondi", OpRoundTo}, {"arrondib", OpFloor},
    {"arrondih", OpCeil}, {"asin", OpASin}, {"atan", OpATan}, {"carre", OpSqr},
    {"cos", OpCos}, {"developpe", OpPente}, {"exp", OpExponen}, {"frac", OpFrac},
    {"int", OpInt}, {"ldexp", OpLdexp}, {"ln", OpLn}, {"lnxp1", OpLnXP1},
    {"log", OpLog}, {"logn", OpLogN}, {"max", OpMax}, {"min", OpMin},
    {"neg", OpNeg}, {"racine", OpSqrt}, {"sign", OpSign}, {"sin", OpSin},
    {"somme", OpSomme}, {"tan", OpTan},
};
static_assert(std::size(TableNoms) == 35);

constexpr bool tableTriee()
{
    for (size_t i = 1; i < std::size(TableNoms); ++i)
        if (!(std::string_view(TableNoms[i - 1].nom) < std::string_view(TableNoms[i].nom)))
            return false;
    return true;
}
static_assert(tableTriee());

TOpType chercherNom(std::string_view nom)
{
    const auto it = std::lower_bound(std::begin(TableNoms), std::end(TableNoms), nom,
                                     [](const EntreeNom &e, std::string_view n) { return std::string_view(e.nom) < n; });
    return it != std::end(TableNoms) && std::string_view(it->nom) == nom ? it->op : OpNull;
}

TNiveau jeton(TTypePile typ, TOpType op = OpNull, double val = 0.0)
{
    TNiveau niv;
    niv.Typ = typ;
    niv.Op = op;
    niv.val = val;
    return niv;
}

bool estChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }
bool estLettre(char16_t c) { return c >= u'a' && c <= u'z'; }

} // namespace

std::uint8_t PrioriteOperateur(TOpType op)
{
    switch (op) {
    case OpExposant: return 3;
    case OpMult: case OpDiv: case OpMod: return 2;
    case OpPlus: case OpSous: return 1;
    case OpNeg: return 4;
    default: return 0;
    }
}

std::int8_t AriteOperateur(TOpType op)
{
    switch (op) {
    case OpNull: return 0;
    case OpExposant: case OpMult: case OpDiv: case OpMod: case OpPlus: case OpSous:
    case OpLogN: case OpLdexp: case OpMax: case OpMin: case OpRoundTo: case OpPente:
        return 2;
    case OpSomme: return -1;
    default: return 1;
    }
}

TOpType OperateurDuNom(const QString &nom)
{
    const QByteArray latin = nom.toLatin1();
    return chercherNom(std::string_view(latin.constData(), static_cast<size_t>(latin.size())));
}

QString ExprErrorText(std::int32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("Caractère inconnu");
    case 2: return QStringLiteral("Un signe - ou + ne peut pas précéder un autre opérateur (* / ^ ou %)");
    case 3: return QStringLiteral("L'opérateur E doit suivre un nombre ou une expression entre parenthèses");
    case 4: return QStringLiteral("Fonction ou constante inconnue");
    case 5: return QStringLiteral("Format de nombre incorrect");
    case 6: return QStringLiteral("Nombre différent de parenthèses ouvrantes et fermantes");
    case 7: return QStringLiteral("Deux signes / * ^ ou % ne peuvents se suivrent");
    case 8: return QStringLiteral("Symbole non permis en fin ou en début");
    case 9: return QStringLiteral("Une fonction doit être suivie d'une expression entre parenthèses");
    case 10: return QStringLiteral("Pas assez de paramètres");
    case 11: return QStringLiteral("Opérateur ou Séparateur suivi d'une parenthèse fermante");
    case 12: return QStringLiteral("Séparateur non suivi d'un nombre, d'une fonction ou d'une expression ente parenthèses");
    case 13: return QStringLiteral("Symbole interdit en début d'expression");
    case 14: return QStringLiteral("Nombre ou expression trop long");
    case 100: return QStringLiteral("Division par zéro");
    case 101: return QStringLiteral("exposant franctionnaire négatif");
    case 102: return QStringLiteral("Argument invalide function Logn");
    case 103: return QStringLiteral("Mettez des Valeurs par defaut pour tester cette formule");
    case 104: return QStringLiteral("Op invalide");
    default: return QString();
    }
}

TExpression::TExpression() = default;
TExpression::~TExpression() = default;

QString TExpression::NomConstante(const TNiveau &niv) const
{
    if (niv.Typ != TypeConstante || niv.DebutNom >= FNoms.size())
        return QString();
    return QString::fromLatin1(FNoms.c_str() + niv.DebutNom);
}

bool TExpression::DefineExpression(const QString &expr)
{
    LastExprError = 0;
    FExpression.clear();
    Fresultat.clear();
    FNoms.clear();
    if (expr.isEmpty())
        return true;
    if (expr.size() > LongueurMaxExpression) {
        LastExprError = 14;
        return false;
    }
    Tokenize(expr);
    if (LastExprError == 0 && CheckSyntax())
        ToPostfix();
    return LastExprError == 0;
}

double TExpression::Eval()
{
    LastExprError = 0;
    if (FExpression.isEmpty())
        return 0.0;
    RunPostfix();
    if (LastExprError != 0)
        return 0.0;
    return Resultat();
}

double TExpression::Resultat() const
{
    return Fresultat.isEmpty() ? 0.0 : Fresultat[0].val;
}

void TExpression::Tokenize(const QString &expr)
{
    // Lower case first, so names ignore case. ASCII text (the usual case) is
    // lowered on the fly, without a copy.
    QString bas;
    const QString *texte = &expr;
    for (QChar c : expr) {
        if (c.unicode() >= 0x80) {
            bas = expr.toLower();
            texte = &bas;
            break;
        }
    }
    const char16_t *s = reinterpret_cast<const char16_t *>(texte->utf16());
    const int n = static_cast<int>(texte->size());
    auto car = [s](int i) -> char16_t {
        const char16_t c = s[i];
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    };

    // Digits are converted by hand, with the locale's separator read once.
    const QLocale locale;
    if (FSeparateur == u'\0' || locale != FLocale) {
        const QString point = locale.decimalPoint();
        FLocale = locale;
        FSeparateur = point.size() == 1 ? point.front().unicode() : u'\x1';
    }
    const char16_t separateur = FSeparateur;

    bool inverser = false; // sign folding: the next sign is turned into its opposite
    int i = 0;
    while (i < n) {
        const char16_t c = car(i);
        switch (c) {
        case u'%': FExpression.Push(jeton(TypeOperator, OpMod)); ++i; continue;
        case u'*': FExpression.Push(jeton(TypeOperator, OpMult)); ++i; continue;
        case u'/': FExpression.Push(jeton(TypeOperator, OpDiv)); ++i; continue;
        case u'^': FExpression.Push(jeton(TypeOperator, OpExposant)); ++i; continue;
        case u'(': case u'[': case u'{': FExpression.Push(jeton(TypeParentG)); ++i; continue;
        case u')': case u']': case u'}': FExpression.Push(jeton(TypeParentD)); ++i; continue;
        case u';': FExpression.Push(jeton(TypeSeparator)); ++i; continue;
        case u' ': ++i; continue;
        case u'+':
        case u'-': {
            const bool moins = (c == u'-') != inverser;
            inverser = false;
            if (i + 1 < n && (s[i + 1] == u'+' || s[i + 1] == u'-')) {
                inverser = moins;
                ++i;
                continue;
            }
            FExpression.Push(jeton(TypeOperator, moins ? OpSous : OpPlus));
            ++i;
            continue;
        }
        default:
            break;
        }

        if (estChiffre(c) || c == u',' || c == u'.') {
            FNombre.clear();
            bool correct = true;
            int separateurs = 0;
            int j = i;
            for (; j < n && (estChiffre(s[j]) || s[j] == u',' || s[j] == u'.'); ++j) {
                if (estChiffre(s[j])) {
                    FNombre.push_back(static_cast<char>(s[j]));
                } else if (s[j] == separateur) {
                    FNombre.push_back('.');
                    ++separateurs;
                } else {
                    correct = false;
                }
            }
            if (!correct || separateurs > 1) {
                LastExprError = 5;
                return;
            }
            double valeur = 0.0;
            if (FNombre.size() > 1 || FNombre[0] != '.') {
                const char *debut = FNombre.data();
                const char *fin = debut + FNombre.size();
                const auto [ptr, ec] = std::from_chars(debut, fin, valeur);
                if (ec == std::errc::result_out_of_range) {
                    // Too small: zero. Too large (a non-zero whole part): not a number.
                    valeur = 0.0;
                    for (const char *p = debut; p < fin && *p != '.'; ++p) {
                        if (*p != '0')
                            correct = false;
                    }
                } else if (ec != std::errc() || ptr != fin) {
                    correct = false;
                }
                if (!correct) {
                    LastExprError = 5;
                    return;
                }
            }
            FExpression.Push(jeton(TypeValue, OpNull, valeur));
            i = j;
            continue;
        }

        if (estLettre(c)) {
            FNombre.clear();
            int j = i;
            for (; j < n; ++j) {
                const char16_t d = car(j);
                if (!estLettre(d) && !estChiffre(d) && d != u'_')
                    break;
                FNombre.push_back(static_cast<char>(d));
            }
            if (FNombre.size() == 1 ? FNombre[0] == 'e'
                                    : (FNombre[0] == 'e' && FNombre[1] >= '0' && FNombre[1] <= '9')) {
                // The E operator: "2e3" reads "2*10^3".
                FExpression.Push(jeton(TypeOperator, OpMult));
                FExpression.Push(jeton(TypeValue, OpNull, 10.0));
                FExpression.Push(jeton(TypeOperator, OpExposant));
                ++i;
                continue;
            }
            const TOpType op = chercherNom(FNombre);
            if (op != OpNull) {
                FExpression.Push(jeton(TypeFunction, op));
            } else {
                TNiveau niv = jeton(TypeConstante);
                niv.DebutNom = static_cast<std::uint32_t>(FNoms.size());
                FNoms.append(FNombre);
                FNoms.push_back('\0');
                FExpression.Push(niv);
            }
            i = j;
            continue;
        }

        LastExprError = 1;
        return;
    }
}

bool TExpression::CheckSyntax()
{
    auto erreur = [this](std::int32_t code) {
        LastExprError = code;
        return false;
    };

    int solde = 0;
    for (int i = 0; i < FExpression.count(); ++i) {
        if (FExpression[i].Typ == TypeParentG)
            ++solde;
        else if (FExpression[i].Typ == TypeParentD)
            --solde;
    }
    if (solde != 0)
        return erreur(6);

    // The list is rewritten into FSortie in one pass (implicit products added,
    // unary signs marked, redundant pluses dropped) and swapped back. On an
    // error the rewritten part is followed by the tokens not yet looked at.
    TPile &entree = FExpression;
    TPile &sortie = FSortie;
    sortie.clear();
    sortie.reserve(entree.count() * 2);
    const int n = entree.count();
    auto abandon = [&](int depuis, std::int32_t code) {
        for (int k = depuis; k < n; ++k)
            sortie.Push(std::move(entree.modifiable(k)));
        entree.swap(sortie);
        sortie.clear();
        return erreur(code);
    };

    // Leading sign: a minus is unary, a plus is dropped.
    int i = 0;
    while (i < n) {
        TNiveau &premier = entree.modifiable(i);
        if (premier.Typ == TypeOperator) {
            if (premier.Op == OpSous) {
                premier.Op = OpNeg;
            } else if (premier.Op == OpPlus) {
                ++i;
                continue;
            } else {
                return abandon(i, 8);
            }
        } else if (premier.Typ == TypeParentD || premier.Typ == TypeSeparator) {
            return abandon(i, 13);
        }
        break;
    }
    if (i < n)
        sortie.Push(std::move(entree.modifiable(i++)));

    const TNiveau fois = jeton(TypeOperator, OpMult);
    bool sommeSuivieDeFonction = false;
    for (; i < n; ++i) {
        TNiveau &niv = entree.modifiable(i);
        const TNiveau &precedent = sortie.top();
        const TTypePile cur = niv.Typ;
        const TTypePile prev = precedent.Typ;
        const bool prevValeur = prev == TypeValue || prev == TypeConstante || prev == TypeParentD;
        switch (cur) {
        case TypeValue:
        case TypeConstante:
            if (prevValeur)
                sortie.Push(fois); // implicit multiplication
            else if (prev == TypeFunction)
                return abandon(i, 9);
            break;
        case TypeOperator:
            if (prev == TypeOperator || prev == TypeParentG || prev == TypeSeparator) {
                if (niv.Op == OpSous)
                    niv.Op = OpNeg;
                else if (niv.Op == OpPlus)
                    continue;
                else
                    return abandon(i, 8);
            } else if (prev == TypeFunction) {
                return abandon(i, 9);
            }
            break;
        case TypeFunction:
            if (prev == TypeFunction && precedent.Op == OpSomme)
                sommeSuivieDeFonction = true;
            [[fallthrough]];
        case TypeParentG:
            if (prevValeur)
                sortie.Push(fois);
            break;
        case TypeParentD:
            if (prev == TypeOperator || prev == TypeSeparator)
                return abandon(i, 11);
            if (prev == TypeFunction)
                return abandon(i, 9);
            break;
        case TypeSeparator:
            if (prev == TypeOperator || prev == TypeParentG || prev == TypeSeparator)
                return abandon(i, 12);
            if (prev == TypeFunction)
                return abandon(i, 9);
            break;
        default:
            break;
        }
        sortie.Push(std::move(niv));
    }
    entree.swap(sortie);
    sortie.clear();

    TPile &liste = FExpression;
    if (!liste.isEmpty()) {
        switch (liste.top().Typ) {
        case TypeOperator: return erreur(8);
        case TypeFunction: return erreur(9);
        case TypeParentG: return erreur(6);
        case TypeSeparator: return erreur(12);
        default: break;
        }
    }

    if (sommeSuivieDeFonction)
        CompterArgumentsSommeImbriquee();
    else
        CompterArgumentsSomme();
    return true;
}

// "somme" takes any number of arguments: their count is added as a last one,
// just before the closing bracket of the call. One pass with a stack of the
// open brackets, each knowing whether it opens a "somme" and its separators.
void TExpression::CompterArgumentsSomme()
{
    TPile &liste = FExpression;
    const int n = liste.count();
    bool aSomme = false;
    for (int k = 0; k < n && !aSomme; ++k)
        aSomme = liste[k].Typ == TypeFunction && liste[k].Op == OpSomme;
    if (!aSomme)
        return;

    struct Ouverte
    {
        bool somme;
        int separateurs;
    };
    std::vector<Ouverte> ouvertes;
    TPile &sortie = FSortie;
    sortie.clear();
    sortie.reserve(n + 8);
    for (int k = 0; k < n; ++k) {
        TNiveau &niv = liste.modifiable(k);
        switch (niv.Typ) {
        case TypeParentG:
            ouvertes.push_back({k > 0 && liste[k - 1].Typ == TypeFunction && liste[k - 1].Op == OpSomme, 0});
            break;
        case TypeSeparator:
            if (!ouvertes.empty())
                ++ouvertes.back().separateurs;
            break;
        case TypeParentD:
            // A closing bracket before its opening one closes nothing (the
            // postfix step refuses the text there).
            if (ouvertes.empty())
                break;
            if (ouvertes.back().somme) {
                sortie.Push(jeton(TypeSeparator));
                sortie.Push(jeton(TypeValue, OpNull, ouvertes.back().separateurs + 1));
            }
            ouvertes.pop_back();
            break;
        default:
            break;
        }
        sortie.Push(std::move(niv));
    }
    // A call never closed gets its count just before the last token, as the
    // scan to the end always placed it.
    if (!ouvertes.empty()) {
        const TNiveau dernier = sortie.Pop();
        for (const Ouverte &o : ouvertes) {
            if (!o.somme)
                continue;
            sortie.Push(jeton(TypeSeparator));
            sortie.Push(jeton(TypeValue, OpNull, o.separateurs + 1));
        }
        sortie.Push(dernier);
    }
    liste.swap(sortie);
    sortie.clear();
}

// The rare form where "somme" is directly followed by another function
// ("somme sin(1;2)") counts from the second token after the name: kept as it
// always was, token by token, so such texts give the same value as before.
void TExpression::CompterArgumentsSommeImbriquee()
{
    TPile &liste = FExpression;
    for (int f = 0; f < liste.count(); ++f) {
        if (liste[f].Typ != TypeFunction || liste[f].Op != OpSomme)
            continue;
        int profondeur = 1;
        int nombre = 1;
        int j = f + 2;
        for (; profondeur > 0 && j < liste.count(); ++j) {
            switch (liste[j].Typ) {
            case TypeParentG: ++profondeur; break;
            case TypeParentD: --profondeur; break;
            case TypeSeparator: if (profondeur == 1) ++nombre; break;
            default: break;
            }
        }
        // j is one past the closing bracket of the call.
        liste.Insert(jeton(TypeSeparator), j - 1);
        liste.Insert(jeton(TypeValue, OpNull, nombre), j);
    }
}

void TExpression::ToPostfix()
{
    TPile &sortie = FSortie;
    TPile &pile = FOperateurs;
    sortie.clear();
    pile.clear();

    // Pops up to the innermost open bracket; false when there is none.
    auto jusquaParenthese = [&]() {
        while (!pile.isEmpty() && pile.top().Typ != TypeParentG)
            sortie.Push(pile.Pop());
        if (pile.isEmpty()) {
            LastExprError = 6;
            return false;
        }
        return true;
    };

    bool arrete = false;
    for (int i = 0; i < FExpression.count() && !arrete; ++i) {
        const TNiveau &niv = FExpression[i];
        switch (niv.Typ) {
        case TypeValue:
        case TypeConstante:
            sortie.Push(niv);
            break;
        case TypeOperator: {
            const std::uint8_t priorite = PrioriteOperateur(niv.Op);
            while (!pile.isEmpty() && pile.top().Typ == TypeOperator
                   && PrioriteOperateur(pile.top().Op) >= priorite)
                sortie.Push(pile.Pop());
            pile.Push(niv);
            break;
        }
        case TypeFunction:
        case TypeParentG:
            pile.Push(niv);
            break;
        case TypeParentD:
            if (!jusquaParenthese()) {
                arrete = true;
                break;
            }
            pile.Pop();
            if (!pile.isEmpty() && pile.top().Typ == TypeFunction)
                sortie.Push(pile.Pop());
            break;
        case TypeSeparator:
            if (!jusquaParenthese())
                arrete = true;
            break;
        default:
            break;
        }
    }
    if (!arrete) {
        while (!pile.isEmpty())
            sortie.Push(pile.Pop());
    }
    FExpression.swap(sortie);
    sortie.clear();
    pile.clear();
}
