#pragma once

#include "common/Argent.h"

#include <vector>

class TPrestation;
class TToisage;

// One counted prestation of a computed document through the money rule (common/Argent.h):
// its unit's decimals and the project's percentage taken from the document. The results tab,
// both reports, the workbook and the command line all show these figures, so a line never has
// two totals.
LigneChiffree ChiffrerPrestation(const TToisage &document, const TPrestation &prestation);

// The figures of a whole computed document: each section's subtotal is the sum of its printed
// line totals, Total HT the sum of all of them.
struct RubriqueChiffree
{
    int index = 0;  // position of the section in the document
    Currency sousTotal;
};
struct DevisChiffre
{
    std::vector<RubriqueChiffree> rubriques;  // sections holding a counted prestation
    TotauxDevis totaux;
};
DevisChiffre ChiffrerDevis(const TToisage &document);
