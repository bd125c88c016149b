#pragma once

#include "PlansProjet.h"

#include <QString>

// What a quantity is, so that a measurement goes into a parameter of the same kind: a
// length into metres, an area into square metres, a count into units.
enum class TGrandeur { Longueur, Surface, Comptage, Autre };

TGrandeur GrandeurMesure(TTypeMesure type);
// From the name of a parameter's unit (« ml », « m2 », « U »…); Autre when it says nothing
// known (hours, kilograms, a lump sum, an unknown name).
TGrandeur GrandeurUnite(const QString &unite);
// « une longueur », « une surface », « un comptage », « une autre grandeur ».
QString NomGrandeur(TGrandeur grandeur);
