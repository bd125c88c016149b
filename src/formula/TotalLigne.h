#pragma once

#include "common/Argent.h"

class TPrestation;
class TToisage;

// One counted prestation of a computed document through the money rule (common/Argent.h):
// its unit's decimals and the project's percentage taken from the document. The results tab,
// both reports, the workbook and the command line all show these figures, so a line never has
// two totals.
LigneChiffree ChiffrerPrestation(const TToisage &document, const TPrestation &prestation);
