#pragma once

#include "common/Currency.h"

// One line, one total: what a counted prestation adds to the total before tax. The results tab,
// both reports and the command line all show this amount, so a line never has two totals.

// The project's markup factor, kept in single precision as the general total has always kept it.
float FacteurPourcent(Currency pourcent);

// The quantity as it is counted: rounded to its unit's decimals, ties to even.
double QuantiteComptee(float qte, int decimales);

// Counted quantity × sale price × markup factor, to the ten-thousandth (ties to even).
// Throws FauteArithmetique when the amount leaves the range of a Currency.
Currency TotalLigneVente(float qte, int decimales, Currency prixV, Currency pourcent);
// Counted quantity × cost price (no markup), to the ten-thousandth.
Currency TotalLigneRevient(float qte, int decimales, Currency prixR);

// The sale unit price raised by the percentage as the reports print it (double precision, to
// the ten-thousandth). Line totals do not come from it: they use TotalLigneVente.
Currency PrixVenteMajore(Currency prixV, Currency pourcent);

// An amount in whole cents, ties to even, as every screen and report prints it.
qint64 CentimesArrondis(Currency montant);
