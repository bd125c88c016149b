#pragma once

// Plans drawn for the tests: a room of 4,20 × 3,15 m at 1:50 on an A4 page, with a door
// 0,90 m wide in its bottom wall and a 30 × 30 cm duct in a corner, written with QPdfWriter
// at 72 dpi so that painter units are PDF points.

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QString>

namespace PlanEssai {

// One centimetre of the room on paper at 1:50: 0.2 mm, in points.
constexpr double Cm = 0.2 / 25.4 * 72.0;
// Where the room's top-left inner corner lies on the page, in points.
const QPointF Coin(100.0, 150.0);

inline QPointF Page(double xCm, double yCm)
{
    return Coin + QPointF(xCm * Cm, yCm * Cm);
}

inline void dessinerPiece(QPainter &p, const QString &titre)
{
    QPen mur(Qt::black, 6 * Cm);
    mur.setCapStyle(Qt::SquareCap);
    p.setPen(mur);
    // Walls drawn on the inner outline's axis, leaving the door opening (100 to 190 cm).
    p.drawPolyline(QPolygonF({Page(100, 315), Page(0, 315), Page(0, 0), Page(420, 0), Page(420, 315), Page(190, 315)}));
    p.setPen(QPen(Qt::black, 0.5));
    p.drawArc(QRectF(Page(100, 225), Page(190, 405)), 0, 90 * 16);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(Page(380, 10), Page(410, 40)));
    p.setBrush(Qt::NoBrush);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSizeF(9);
    p.setFont(police);
    p.drawText(Page(150, 160), titre);
    p.drawText(Page(180, -20), QStringLiteral("4,20"));
    p.drawText(Coin + QPointF(0, 420 * Cm), QStringLiteral("Échelle 1:50"));
}

// `pages` pages: the room on the first, numbered variants on the others.
inline bool Ecrire(const QString &chemin, int pages = 1)
{
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);
    pdf.setTitle(QStringLiteral("Plan d'essai"));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            pdf.newPage();
        dessinerPiece(p, i == 0 ? QStringLiteral("Chambre") : QStringLiteral("Niveau %1").arg(i));
    }
    return p.end();
}

// A closed room 4,20 × 3,15 m at 1:50, its walls 20 cm thick drawn filled outside it, a name
// and a radiator symbol inside: what « Cliquer dans la pièce » finds by one click.
inline bool EcrirePieceFermee(const QString &chemin)
{
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(Page(-20, -20), Page(440, 0)));
    p.drawRect(QRectF(Page(-20, 315), Page(440, 335)));
    p.drawRect(QRectF(Page(-20, 0), Page(0, 315)));
    p.drawRect(QRectF(Page(420, 0), Page(440, 315)));
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(Page(30, 20), Page(130, 30)));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSizeF(9);
    p.setFont(police);
    p.drawText(Page(170, 160), QStringLiteral("Séjour"));
    return p.end();
}

} // namespace PlanEssai
