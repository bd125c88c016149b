#pragma once

class QLocale;

#include "common/Currency.h"

#include <QString>
#include <QStringView>

// The money rule, in one place: every figure shown, printed or exported (results tab, reports
// and their CSV, workbook, command line) comes from these functions, so that a client who
// checks a quote with a calculator finds every line and every total to the cent.
// - Amounts are Currency values; what the rule gives (prices, line totals, sums, VAT) is always
//   a whole number of cents. Rounding is half away from zero, as accountants round.
// - Quantities are exact decimals (QuantiteComptee); no float or double stands between a price
//   and a printed figure.
// Amounts outside the 64-bit range raise FauteArithmetique, never a wrong figure.
// It lives with Currency in the lowest room because everything above reads or prints money.

// A computed quantity as it is counted: the double taken at 15 significant digits (2.345
// computed as 2.3449999999999998 counts as 2.345), then rounded to its unit's decimals, half
// away from zero. Exact: the value is chiffres × 10^-echelle.
struct QuantiteComptee
{
    qint64 chiffres = 0;
    int echelle = 0;    // decimal places of chiffres; negative for tens, hundreds...
    int decimales = 0;  // the unit's decimals, those shown

    // Throws FauteArithmetique for decimals outside -20..20 or a value that is not finite.
    static QuantiteComptee depuis(double calculee, int decimales);

    bool estNulle() const { return chiffres == 0; }
    // The nearest double, for the cells of a spreadsheet.
    double enDouble() const;
    // Plain decimal with a "." and the unit's decimals (at least none): "1234567.890".
    QString enTexte() const;
};

// Sale unit price of a line: the price raised by the percentage (20 means 20 %), computed
// exactly, to the cent. The price printed and the price multiplied.
Currency PrixMajore(Currency prix, Currency pourcent);
// An amount to the cent, half away from zero.
Currency ArrondiCentime(Currency montant);
// Line total: counted quantity × unit price (already to the cent), to the cent.
Currency TotalLigne(const QuantiteComptee &quantite, Currency prixUnitaire);
// VAT of a total before tax at a rate in percent, to the cent.
Currency TvaDuTotal(Currency ht, Currency taux);

// The figures of one counted line, as every output shows them.
struct LigneChiffree
{
    QuantiteComptee quantite;
    Currency prixUnitaire;   // sale price raised by the percentage, to the cent
    Currency total;          // quantite × prixUnitaire, to the cent
    Currency prixRevient;    // cost price to the cent, never raised
    Currency totalRevient;   // quantite × prixRevient, to the cent
    Currency marge() const { return total - totalRevient; }
};
LigneChiffree ChiffrerLigne(double quantite, int decimales, Currency prixV, Currency prixR, Currency pourcent);

// The three totals of a quote from the sum of its line totals.
struct TotauxDevis
{
    Currency ht;
    Currency tva;
    Currency ttc;
};
TotauxDevis TotauxDuHt(Currency ht, Currency taux);

// --- Texts ---------------------------------------------------------------------------------

// Number of decimals of the user's currency format (2 in France, 0 for some currencies).
int DecimalesMonnaie();
// A decimal number in the user's locale, rounded half away from zero to 0..4 decimals; with or
// without its thousands separators. Exact: no double on the way.
QString TexteNombreMontant(Currency valeur, int decimales, bool milliers);
// An amount in the user's currency format with `decimales` decimals (-1: the currency's own,
// DecimalesMonnaie); a negative amount keeps its minus sign in front.
QString TexteMontant(Currency montant, int decimales = -1);
// The same in the currency format of `locale` (a report prints French amounts whatever the system).
QString TexteMontant(Currency montant, int decimales, const QLocale &locale);
// An amount with a "." and exactly `decimales` (0..4) decimals, half away from zero, for JSON,
// scripts and files read by other programs: "-1234.05".
QString TexteMontantPoint(Currency montant, int decimales = 2);
// A counted quantity in the user's locale with thousands separators and its unit's decimals.
QString TexteQuantite(const QuantiteComptee &quantite);

// --- Typed prices ----------------------------------------------------------------------------

// Highest price accepted from the keyboard (lenient readings bring a price back within it).
constexpr qint64 PrixMaximumBrut = 999999999900;  // 99 999 999,99

enum class TLecturePrix { Lu, Illisible, HorsLimites };
// Strict, exact reading of a typed price: blanks (the locale's thousands separators too) and a
// trailing "€" ignored, an optional sign, one "," or "." as the decimal mark (when both are
// present the last one is, the other being the locale's thousands separator); beyond four
// decimals rounded half away from zero. Limits: -9 999 999,99 to 99 999 999,99, those of a
// price field of the project file. With `marqueDuPays`, only the locale's decimal mark is one.
TLecturePrix LirePrix(QStringView texte, Currency &valeur, bool marqueDuPays = false);
// Lenient reading of a typed price (the digits, "-" and separators are kept, "," or "." is
// the decimal mark, an unreadable text gives 0), exact, brought within ±99 999 999,99.
Currency PrixSaisi(QStringView texte);
