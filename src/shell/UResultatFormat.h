#pragma once

#include "common/Currency.h"

#include <QString>

// Texts and amounts shown by the results tab, kept apart from the widgets so that
// the rounding and formatting rules can be checked on their own.

// Number of decimals of the user's currency format (2 in France, 0 for some currencies).
int DecimalesMonnaie();

// An amount in the user's currency format.
QString TexteMontant(Currency montant);
// The same for the three total labels: "XFA" is appended when the currency has no decimals.
QString TexteMontantTotal(Currency montant);

// VAT of a total before tax: ht × taux / 100 rounded to two decimals, half to even,
// computed on the exact amounts (no binary floating point in between).
Currency TvaArrondie(Currency ht, Currency taux);

// "TVA : (" + rate with grouping and 2 decimals + " %) ".
QString TexteTauxTva(Currency taux);

// Computed quantity: grouping, the unit's decimals, at most 10 significant digits, a blank, the unit.
QString TexteQuantiteCalculee(float qte, int decimales, const QString &unite);

// The line total as the general total counts it: quantity rounded to its unit's decimals × sale
// price × the project's markup (formula/TotalLigne.h), to a ten-thousandth.
Currency TotalLigne(float qte, int decimales, Currency prix, Currency pourcent);

// Highest price accepted from the keyboard; beyond it the value is brought back to it.
constexpr double PrixMaximum = 99999999.99;

// A typed price read leniently (unreadable text gives 0), brought within ±PrixMaximum.
Currency PrixSaisi(const QString &texte);
// A typed price read strictly in the user's number format; false when it does not read.
bool LirePrixLocale(const QString &texte, Currency &prix);
// A stored price as a plain decimal number of the user's format: 2 decimals, up to 4 when needed.
QString TextePrixEdition(Currency prix);

// Texts reach the document on one line: every line break becomes a blank.
QString TexteUneLigne(const QString &texte);
