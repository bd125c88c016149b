#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// Geometry of the measurements taken on a plan. Points are in page units: PDF points
// (1/72 inch) for a PDF page, pixels of the original picture for an image.

using TPolyligne = QList<QPointF>;

namespace Geometrie {

// Length of each segment of an open line, in order.
QList<double> Segments(const TPolyligne &points);
// Segments of the closed outline: the open line's, then the one back to the first point.
QList<double> SegmentsFermes(const TPolyligne &points);
double Somme(const QList<double> &valeurs);
double Longueur(const TPolyligne &points);
double Perimetre(const TPolyligne &points);
// Area enclosed by the outline (shoelace formula), always positive whatever the direction.
double Aire(const TPolyligne &points);

// The point moved so that the segment from `origine` is at a multiple of 45°, keeping the
// length of its projection on that direction (what Shift does while drawing).
QPointF ContraindreAngle(const QPointF &origine, const QPointF &point);

} // namespace Geometrie

// How many metres one page unit stands for.
struct TEchelle
{
    double MetresParUnite = 0.0;
    bool Definie() const { return MetresParUnite > 0.0; }
    double EnMetres(double unites) const { return unites * MetresParUnite; }
    // An area in square page units, in square metres.
    double EnMetresCarres(double unites2) const { return unites2 * MetresParUnite * MetresParUnite; }

    // Two points of the page known to be `metres` apart. Undefined when the points are the
    // same or the length is not positive.
    static TEchelle DepuisDeuxPoints(const QPointF &a, const QPointF &b, double metres);
    // A scale printed on a PDF page, 1:denominateur: one point of paper (1/72 inch) is
    // denominateur × 0.0254 / 72 metres on site.
    static TEchelle DepuisEchelleImprimee(double denominateur);
};
