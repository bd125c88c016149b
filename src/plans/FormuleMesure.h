#pragma once

#include "PlansProjet.h"

#include <QString>

// What a measurement writes into a parameter line, and the value that text gives once
// evaluated: the label on the plan shows that value, so that what is read on the plan is
// what the minute receives.
//
// - a line or an outline: its segments in metres joined by "+", rounded to the centimetre so
//   that they add up to the whole length rounded (« 5,20+4,10+5,20+4,10 »);
// - a rectangular surface (or opening): the product of its sides (« 5,20*4,10 »), otherwise its
//   area rounded to the parameter's decimals; each deduction follows with "-";
// - walls: perimeter × height less the openings, « 2*(5,20+4,10)*2,50-0,83*2,04 »;
// - a count: the number of points.
struct TFormuleMesure
{
    QString Texte; // empty when the page has no scale and the measurement is not a count
    double Valeur = 0.0;
    bool Definie() const { return !Texte.isEmpty(); }
};

TFormuleMesure FormuleMesure(const TMesure &mesure, const TEchelle &echelle, int decimales = 2);

// Openings typed as « 0,83×2,04 ; 1,20x1,35 » (width × height in metres, « x », « X », « × »
// or « * » between, « ; » between openings; either decimal mark). Empty text: none. False
// when a part is not two positive numbers.
bool LireOuvertures(const QString &texte, QList<QSizeF> &ouvertures);

namespace Geometrie {

// The sides of a rectangle (first side, then the next) when the four points make one,
// within half a degree at every corner and one percent between opposite sides.
bool Rectangle(const TPolyligne &points, double &largeur, double &longueur);

} // namespace Geometrie

namespace TexteFormule {

// Each value rounded to 1/10^decimales so that the rounded values add up to the rounded
// sum (largest remainders take the units left over). Values are positive.
QList<qint64> ArrondisCoherents(const QList<double> &valeurs, int decimales);

} // namespace TexteFormule
