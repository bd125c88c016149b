/*
 * Turns a measurement drawn on a plan into a formula text and its value. Lengths and perimeters
 * become sums of segments, surfaces become a*b for near-rectangles or else a rounded area minus
 * deductions, walls become perimeter times height minus openings, and counts become the number of
 * points. Each term is rounded first and the value is computed from the rounded terms, so text and
 * value agree. Sums use ArrondisCoherents so that the rounded parts add up to the rounded total.
 * LireOuvertures parses the openings typed by the user.
 */
#include "FormuleMesure.h"

#include "common/Fonctions.h"

#include <QLineF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

double puissance10(int decimales)
{
    return std::pow(10.0, decimales);
}

QString nombre(qint64 unites, int decimales)
{
    return FormatDecimal(double(unites) / puissance10(decimales), decimales);
}

// A rounded term of a formula: its text and what it is worth.
struct Terme
{
    QString texte;
    double valeur = 0.0;
};

Terme arrondi(double valeur, int decimales)
{
    // Text and value are built from the same rounded integer: 3.14159 at 2 decimals gives 314, so
    // the value is 3.14 and the text is FormatDecimal of 3.14.
    const qint64 n = std::llround(valeur * puissance10(decimales));
    return {nombre(n, decimales), double(n) / puissance10(decimales)};
}

Terme somme(const QList<double> &valeurs)
{
    // Sums are always in hundredths whatever the decimals setting; the text and the value come
    // from the same integers, so the value is what the written terms add up to.
    const QList<qint64> arrondis = TexteFormule::ArrondisCoherents(valeurs, 2);
    QStringList parts;
    qint64 total = 0;
    for (qint64 n : arrondis) {
        parts.append(nombre(n, 2));
        total += n;
    }
    return {parts.join(QLatin1Char('+')), double(total) / 100.0};
}

// A surface: « a*b » for a rectangle, else its area rounded.
Terme aire(const TPolyligne &points, const TEchelle &echelle, int decimales)
{
    double largeur = 0.0;
    double longueur = 0.0;
    // Rectangle sides are rounded to two decimals before multiplying, so the value is the product
    // of the written sides; other shapes round their area to the asked decimals.
    if (Geometrie::Rectangle(points, largeur, longueur)) {
        const Terme a = arrondi(echelle.EnMetres(largeur), 2);
        const Terme b = arrondi(echelle.EnMetres(longueur), 2);
        return {a.texte + QLatin1Char('*') + b.texte, a.valeur * b.valeur};
    }
    return arrondi(echelle.EnMetresCarres(Geometrie::Aire(points)), decimales);
}

QList<double> enMetres(QList<double> segments, const TEchelle &echelle)
{
    for (double &s : segments)
        s = echelle.EnMetres(s);
    return segments;
}

TFormuleMesure murs(const TMesure &mesure, const TEchelle &echelle)
{
    double largeur = 0.0;
    double longueur = 0.0;
    Terme perimetre;
    // A rectangle writes 2*(a+b) from its two mean sides; any other outline writes the bracketed
    // sum of its closed segments.
    if (Geometrie::Rectangle(mesure.Points, largeur, longueur)) {
        const Terme s = somme({echelle.EnMetres(largeur), echelle.EnMetres(longueur)});
        perimetre = {QStringLiteral("2*(") + s.texte + QLatin1Char(')'), 2.0 * s.valeur};
    } else {
        const Terme s = somme(enMetres(Geometrie::SegmentsFermes(mesure.Points), echelle));
        perimetre = {QLatin1Char('(') + s.texte + QLatin1Char(')'), s.valeur};
    }
    // The height and each opening are rounded to two decimals and taken as they are, not through
    // the scale; each opening's l*h is subtracted from both text and value.
    const Terme hauteur = arrondi(mesure.Hauteur, 2);
    TFormuleMesure f{perimetre.texte + QLatin1Char('*') + hauteur.texte, perimetre.valeur * hauteur.valeur};
    for (const QSizeF &o : mesure.Ouvertures) {
        const Terme l = arrondi(o.width(), 2);
        const Terme h = arrondi(o.height(), 2);
        f.Texte += QLatin1Char('-') + l.texte + QLatin1Char('*') + h.texte;
        f.Valeur -= l.valeur * h.valeur;
    }
    return f;
}

} // namespace

namespace Geometrie {

bool Rectangle(const TPolyligne &points, double &largeur, double &longueur)
{
    // Accepts four points with non-zero consecutive sides, every corner within half a degree of
    // square, and opposite sides within 1% of the longer one; width and length are then the means
    // of opposite sides.
    if (points.size() != 4)
        return false;
    // The cosine between adjacent sides must not exceed sin(0.5°), which holds exactly when the
    // corner lies between 89.5 and 90.5 degrees.
    const double tolerance = std::sin(0.5 * M_PI / 180.0);
    QLineF cotes[4];
    for (int i = 0; i < 4; ++i) {
        cotes[i] = QLineF(points[i], points[(i + 1) % 4]);
        if (cotes[i].length() <= 0.0)
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        const QLineF &a = cotes[i];
        const QLineF &b = cotes[(i + 1) % 4];
        const double cosinus = (a.dx() * b.dx() + a.dy() * b.dy()) / (a.length() * b.length());
        if (std::abs(cosinus) > tolerance)
            return false;
    }
    // The tolerance is relative: sides of 400 and 403 differ by 3, which is within 4.03, so they
    // pass.
    auto proches = [](double u, double v) { return std::abs(u - v) <= 0.01 * std::max(u, v); };
    if (!proches(cotes[0].length(), cotes[2].length()) || !proches(cotes[1].length(), cotes[3].length()))
        return false;
    largeur = (cotes[0].length() + cotes[2].length()) / 2.0;
    longueur = (cotes[1].length() + cotes[3].length()) / 2.0;
    return true;
}

} // namespace Geometrie

namespace TexteFormule {

// Rounds values so that the rounded parts add up to the rounded total. Example at 2 decimals:
// 0.375 and 0.375 give floors 37 and 37 with remainders 0.5 each, the total 75 leaves one unit,
// and it goes to the first value, giving 0.38+0.37 = 0.75 where plain rounding would write
// 0.38+0.38.
QList<qint64> ArrondisCoherents(const QList<double> &valeurs, int decimales)
{
    const double facteur = puissance10(decimales);
    QList<qint64> arrondis;
    QList<double> restes;
    double total = 0.0;
    qint64 somme = 0;
    for (double v : valeurs) {
        const double x = v * facteur;
        const qint64 n = qint64(std::floor(x));
        arrondis.append(n);
        restes.append(x - double(n));
        total += x;
        somme += n;
    }
    // manque is how many units the floors lost overall once the exact total is rounded.
    qint64 manque = std::llround(total) - somme;
    // The units left over go to the values that lost the most to the floor, the first in
    // order on equal remainders, so that the same line always gives the same text.
    QList<int> ordre(valeurs.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&restes](int a, int b) { return restes[a] > restes[b]; });
    for (int i = 0; manque > 0 && i < ordre.size(); ++i, --manque)
        ++arrondis[ordre[i]];
    return arrondis;
}

} // namespace TexteFormule

TFormuleMesure FormuleMesure(const TMesure &mesure, const TEchelle &echelle, int decimales)
{
    decimales = qBound(0, decimales, 6);
    // Counting needs no scale, so it is answered before the scale check; with no defined scale,
    // every other type gives an empty formula.
    if (mesure.Type == TTypeMesure::Comptage)
        return {QString::number(mesure.Points.size()), double(mesure.Points.size())};
    if (!echelle.Definie())
        return {};
    switch (mesure.Type) {
    case TTypeMesure::Longueur: {
        const Terme s = somme(enMetres(Geometrie::Segments(mesure.Points), echelle));
        return {s.texte, s.valeur};
    }
    case TTypeMesure::Perimetre: {
        const Terme s = somme(enMetres(Geometrie::SegmentsFermes(mesure.Points), echelle));
        return {s.texte, s.valeur};
    }
    case TTypeMesure::Surface: {
        const Terme principal = aire(mesure.Points, echelle, decimales);
        TFormuleMesure f{principal.texte, principal.valeur};
        // Each deduction is rounded on its own, as a*b when it is a rectangle, and then subtracted
        // from both text and value.
        for (const TPolyligne &trou : mesure.Deductions) {
            const Terme t = aire(trou, echelle, decimales);
            f.Texte += QLatin1Char('-') + t.texte;
            f.Valeur -= t.valeur;
        }
        return f;
    }
    case TTypeMesure::Murs:
        return murs(mesure, echelle);
    case TTypeMesure::Comptage:
        break;
    }
    return {};
}

// Parses openings such as '0,9x2,1; 1.2 × 2.15'. Parts are split by ';', and each must hold
// exactly two positive numbers around x, X, × or *, with a decimal comma allowed. A bad part fails
// the whole text and leaves the parts read so far in the list.
bool LireOuvertures(const QString &texte, QList<QSizeF> &ouvertures)
{
    ouvertures.clear();
    for (const QString &partie : texte.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString p = partie.trimmed();
        if (p.isEmpty())
            continue;
        for (QChar signe : {QChar(u'X'), QChar(u'×'), QChar(u'*')})
            p.replace(signe, QLatin1Char('x'));
        const QStringList cotes = p.split(QLatin1Char('x'));
        if (cotes.size() != 2)
            return false;
        double valeurs[2];
        for (int i = 0; i < 2; ++i) {
            bool ok = false;
            valeurs[i] = QString(cotes[i].trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            // The test !(v > 0) also refuses NaN along with zero and negative values.
            if (!ok || !(valeurs[i] > 0))
                return false;
        }
        ouvertures.append(QSizeF(valeurs[0], valeurs[1]));
    }
    return true;
}
