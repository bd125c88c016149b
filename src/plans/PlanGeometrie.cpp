#include "PlanGeometrie.h"

#include <QLineF>
#include <cmath>

namespace Geometrie {

QList<double> Segments(const TPolyligne &points)
{
    QList<double> longueurs;
    for (qsizetype i = 1; i < points.size(); ++i)
        longueurs.append(QLineF(points[i - 1], points[i]).length());
    return longueurs;
}

QList<double> SegmentsFermes(const TPolyligne &points)
{
    QList<double> longueurs = Segments(points);
    // Two points make a line, not an outline: closing it would count the segment twice.
    if (points.size() > 2)
        longueurs.append(QLineF(points.constLast(), points.constFirst()).length());
    return longueurs;
}

double Somme(const QList<double> &valeurs)
{
    double total = 0.0;
    for (double v : valeurs)
        total += v;
    return total;
}

double Longueur(const TPolyligne &points)
{
    return Somme(Segments(points));
}

double Perimetre(const TPolyligne &points)
{
    return Somme(SegmentsFermes(points));
}

double Aire(const TPolyligne &points)
{
    if (points.size() < 3)
        return 0.0;
    double double_aire = 0.0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF &p = points[i];
        const QPointF &q = points[(i + 1) % points.size()];
        double_aire += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(double_aire) / 2.0;
}

QPointF ContraindreAngle(const QPointF &origine, const QPointF &point)
{
    const QPointF d = point - origine;
    if (d.isNull())
        return point;
    const double pas = M_PI / 4.0;
    const double angle = std::round(std::atan2(d.y(), d.x()) / pas) * pas;
    const double ux = std::cos(angle);
    const double uy = std::sin(angle);
    const double projection = d.x() * ux + d.y() * uy;
    // Exact zeros on the axes, so a constrained wall is exactly horizontal or vertical.
    auto net = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
    return origine + QPointF(net(projection * ux), net(projection * uy));
}

} // namespace Geometrie

TEchelle TEchelle::DepuisDeuxPoints(const QPointF &a, const QPointF &b, double metres)
{
    const double distance = QLineF(a, b).length();
    if (distance <= 0.0 || !(metres > 0.0) || !std::isfinite(metres))
        return {};
    return {metres / distance};
}

TEchelle TEchelle::DepuisEchelleImprimee(double denominateur)
{
    if (!(denominateur > 0.0) || !std::isfinite(denominateur))
        return {};
    return {denominateur * 0.0254 / 72.0};
}
