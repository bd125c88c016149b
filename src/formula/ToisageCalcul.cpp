// Computation and checks of the document: parameter values put into the
// formulas, anomaly texts, quantity lines and the total before tax.
#include "document/ClassesToisage.h"

#include "AnomaliesCalcul.h"
#include "TotalLigne.h"
#include "UExpressions.h"
#include "common/Erreurs.h"

#include <cmath>

namespace {

bool estLettreAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool estChiffreAscii(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Leading and trailing blanks (spaces and control characters) removed.
QStringView sansBlancs(QStringView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= 0x20)
        --fin;
    return texte.mid(debut, fin - debut);
}

// Reads a formula by the name rule and calls surParametre(name) for every
// parameter code, appending the other characters to copie when given.
template<typename Fonction>
void parcourirNoms(const QString &formule, QString *copie, Fonction surParametre)
{
    const qsizetype n = formule.size();
    qsizetype i = 0;
    while (i < n) {
        if (!estLettreAscii(formule.at(i))) {
            if (copie)
                copie->append(formule.at(i));
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && (estLettreAscii(formule.at(j)) || estChiffreAscii(formule.at(j))))
            ++j;
        const QStringView nom = QStringView(formule).mid(i, j - i);
        if (j < n && formule.at(j) == QLatin1Char('(')) {
            if (copie)
                copie->append(nom); // a function name
        } else {
            surParametre(nom);
        }
        i = j;
    }
}

// Largest raw amount that a double can still turn into a 64-bit integer.
constexpr double LimiteBrute = 9223372036854775807.0;

[[noreturn]] void montantHorsLimites()
{
    throw FauteArithmetique(QStringLiteral(
        "Dépassement de capacité : le montant calculé sort des limites permises"));
}

} // namespace

QString TToisage::ExpressionTest(const QString &Expression)
{
    if (!FExpression->DefineExpression(Expression))
        return ExprErrorText(FExpression->LastExprError);
    FExpression->Eval();
    if (FExpression->LastExprError != 0)
        return ExprErrorText(FExpression->LastExprError);
    return QString();
}

bool TToisage::ExpressionVerif(const QString &Expression)
{
    return FExpression->DefineExpression(Expression);
}

double TToisage::ExpressionExecute(const QString &Expression)
{
    FExpression->DefineExpression(Expression);
    FExpression->Eval();
    return FExpression->Resultat();
}

QString TToisage::RenvoiValeurParametre(const TMinutes *TheMinute, QStringView Code) const
{
    for (const TParametre *parametre : TheMinute->ListParam) {
        if (parametre->Code == Code)
            return parametre->Valeur;
    }
    return QString();
}

bool TToisage::ValeurComposee(QStringView Valeur)
{
    for (QChar c : Valeur) {
        if (c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.') && !estChiffreAscii(c))
            return true;
    }
    return false;
}

QString TToisage::SubstituerValeurs(const QString &Formule, const TMinutes *TheMinute) const
{
    QString texte;
    texte.reserve(Formule.size() * 2);
    parcourirNoms(Formule, &texte, [&](QStringView code) {
        const QString valeur = RenvoiValeurParametre(TheMinute, code);
        if (valeur.isEmpty())
            return; // a code without value drops out of the text
        if (ValeurComposee(valeur)) {
            texte += QLatin1Char('(');
            texte += sansBlancs(valeur);
            texte += QLatin1Char(')');
        } else {
            texte += sansBlancs(valeur);
        }
    });
    return texte;
}

QString TToisage::ControlerVariables(const QString &Formule, const TMinutes *TheMinute) const
{
    QString resultat;
    parcourirNoms(Formule, nullptr, [&](QStringView code) {
        if (RenvoiValeurParametre(TheMinute, code).isEmpty()) {
            resultat += QStringLiteral(" \"");
            resultat += code;
            resultat += QStringLiteral("\" est inconnu dans le calcul - ");
        }
    });
    return resultat;
}

QString TToisage::EvaluerFormule(const QString &Formule, const TMinutes *TheMinute, int Cible)
{
    const QString texte = SubstituerValeurs(Formule, TheMinute);
    if (Cible == -1)
        return ExpressionTest(texte);
    // A text that does not define or does not evaluate counts for 0: the line
    // is still added so that the report shows it.
    const double valeur = FExpression->DefineExpression(texte) ? FExpression->Eval() : 0.0;
    AjouterDecompte(Cible, valeur, TheMinute->Localisation, texte);
    return QString();
}

void TToisage::RazQuantites()
{
    for (TRubriquePrestation *rubrique : ListRubPres) {
        for (TPrestation *prestation : rubrique->ListPrestation) {
            prestation->Qte = 0.0f;
            prestation->ACompter = false;
            prestation->ListDecompte.Clear();
        }
    }
}

void TToisage::AjouterDecompte(int Cible, double Valeur, const QString &Localisation, const QString &Texte)
{
    for (TRubriquePrestation *rubrique : ListRubPres) {
        for (TPrestation *prestation : rubrique->ListPrestation) {
            if (prestation->Id != Cible)
                continue;
            if (!(std::fabs(Valeur * Currency::Echelle) < LimiteBrute))
                montantHorsLimites();
            prestation->Qte = static_cast<float>(static_cast<double>(prestation->Qte) + Valeur);
            prestation->ACompter = true;
            prestation->ListDecompte.Emplace(Localisation, Texte, Currency::fromDouble(Valeur));
        }
    }
}

QString TToisage::ControlerCalcul(const TMinutes *TheMinutes, const TCalcul *TheCalcul)
{
    QString resultat;
    if (RenvoiTextePrestation(TheCalcul->IdPrest).isEmpty())
        resultat = QStringLiteral("Prestation cible non defini. - ");
    if (TheCalcul->Formule.isEmpty())
        return resultat + QStringLiteral("Pas de formule. - ");
    QString t = ControlerVariables(TheCalcul->Formule, TheMinutes);
    if (t.isEmpty())
        t = EvaluerFormule(TheCalcul->Formule, TheMinutes, -1);
    return resultat + t;
}

bool TToisage::ControlerMinute(QStringList &TheResult, const TMinutes *TheMinute)
{
    TheResult.clear();
    bool correct = true;
    for (const TCalcul *calcul : TheMinute->ListCalcul) {
        const QString anomalie = ControlerCalcul(TheMinute, calcul);
        if (anomalie.isEmpty())
            continue;
        TheResult << QStringLiteral("  Calcul : ") + calcul->Nom
                  << QStringLiteral("  Anomalie(s) : ") + anomalie;
        correct = false;
    }
    return correct;
}

bool TToisage::ControlerModele(QStringList &TheResult)
{
    TheResult.clear();
    bool correct = true;
    for (const TRubriqueMinutes *rubrique : ListRubMin) {
        for (const TMinutes *minute : rubrique->ListMinutes) {
            for (const TCalcul *calcul : minute->ListCalcul) {
                const QString anomalie = ControlerCalcul(minute, calcul);
                if (anomalie.isEmpty())
                    continue;
                TheResult << QStringLiteral("Rubrique : ") + rubrique->Texte
                          << QStringLiteral(" Minutes : ") + minute->Texte
                          << QStringLiteral("  Calcul : ") + calcul->Nom
                          << QStringLiteral("  Anomalie(s) : ") + anomalie;
                correct = false;
            }
        }
    }
    return correct;
}

void TToisage::CalculerToisage(QStringList &TheListError, bool Controler)
{
    TheListError.clear();
    RazQuantites();
    if (Controler)
        ControlerModele(TheListError);
    for (const TRubriqueMinutes *rubrique : ListRubMin) {
        for (const TMinutes *minute : rubrique->ListMinutes) {
            if (minute->Modele <= 0)
                continue;
            for (const TCalcul *calcul : minute->ListCalcul) {
                if (!calcul->Actif)
                    continue;
                try {
                    EvaluerFormule(calcul->Formule, minute, calcul->IdPrest);
                } catch (const FauteArithmetique &faute) {
                    // The user must find the value at fault among all the measured minutes.
                    throw FauteArithmetique(
                        TexteAnomalie(minute->Texte, minute->Localisation, calcul->Nom, faute.message()));
                }
            }
        }
    }
}

void TToisage::CalculerMinute(const TMinutes *TheMinute)
{
    RazQuantites();
    for (const TCalcul *calcul : TheMinute->ListCalcul)
        EvaluerFormule(calcul->Formule, TheMinute, calcul->IdPrest);
}

void TToisage::CalculerTotalGeneral()
{
    FHtProjet = Currency();
    // The sum of the line totals that every screen and report shows (TotalLigne.h).
    qint64 brut = 0;
    for (const TRubriquePrestation *rubrique : ListRubPres) {
        for (const TPrestation *prestation : rubrique->ListPrestation) {
            if (!prestation->ACompter)
                continue;
            const Currency ligne = TotalLigneVente(prestation->Qte, RenvoiNbDecimaleUnite(prestation->Unite),
                                                   prestation->PrixV, FPourcentProjet);
            if (qAddOverflow(brut, ligne.raw(), &brut))
                montantHorsLimites();
            FHtProjet = Currency::fromRaw(brut);
        }
    }
}

void TToisage::ViderCalculsUtilisateur(bool Modifiant)
{
    for (TRubriqueMinutes *rubrique : ListRubMin) {
        for (int i = rubrique->ListMinutes.Count() - 1; i >= 0; --i) {
            if (rubrique->ListMinutes.at(i)->Modele > 0)
                rubrique->ListMinutes.Delete(i);
        }
    }
    if (Modifiant)
        FIsModified = true;
}
