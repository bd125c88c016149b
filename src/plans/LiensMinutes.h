#pragma once

#include "PlansProjet.h"

class TToisage;

// The minutes that measurements fed, between the file (by place) and the program (by
// identity, see TLienMinute).

// Place of the measured minute of that identity: false when the document holds none (the
// minute was deleted; undoing the deletion brings it back).
bool PlaceMinute(const TToisage &doc, quint64 identite, int &rubrique, int &minute);

// Just read: each link takes the identity of the measured minute at its place, when that
// minute still bears the name it had. The others keep their place and name, unmatched.
void IdentifierLiens(TPlansProjet &plans, const TToisage &doc);

// What plans.json is to hold: each link at its minute's place now, with its minute's name
// and location; a link whose minute is no longer in the document is dropped. Links never
// matched stay as they were read.
TPlansProjet PlansAEcrire(const TPlansProjet &plans, const TToisage &doc);
