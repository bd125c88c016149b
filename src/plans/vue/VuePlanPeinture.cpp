// Painting of the plan view: the page (cached tiles of the PDF, or the picture), then the
// measurements and the line being drawn.
#include "VuePlan.h"

#include "RenduPdf.h"

#include <QPaintEvent>
#include <QPainter>
#include <QLocale>
#include <QPainterPath>
#include <cmath>

void TVuePlan::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0x6b, 0x6b, 0x6b));
    if (FTaillePage.isEmpty()) {
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, FMessageVide.isEmpty() ? QStringLiteral("Aucun plan affiché") : FMessageVide);
        return;
    }
    peindreFond(p, event->rect());
    p.setRenderHint(QPainter::Antialiasing);
    peindreMesures(p);
    peindreTrace(p);
}

void TVuePlan::peindreFond(QPainter &p, const QRect &zone)
{
    const QRectF page(FOrigine, FTaillePage * FZoom);
    p.fillRect(page, Qt::white);
    const QRectF visible = page.intersected(QRectF(zone));
    if (visible.isEmpty())
        return;
    if (!FRendu) {
        if (FImage.isNull())
            return;
        // Only the visible part of the picture is scaled.
        const double sx = FImage.width() / FTaillePage.width();
        const double sy = FImage.height() / FTaillePage.height();
        const QRectF dansPage((visible.topLeft() - FOrigine) / FZoom, visible.size() / FZoom);
        const QRectF source(dansPage.x() * sx, dansPage.y() * sy, dansPage.width() * sx, dansPage.height() * sy);
        p.setRenderHint(QPainter::SmoothPixmapTransform, FZoom * sx < 2.0);
        p.drawImage(visible, FImage, source);
        return;
    }
    const QImage apercu = FRendu->Apercu(FIndexPage);
    if (!apercu.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(page, apercu);
    }
    const double ratio = devicePixelRatioF();
    const int niveau = TRenduPdf::NiveauPour(FZoom * ratio);
    const double echelle = TRenduPdf::Echelle(niveau);
    // Under the overview's own sharpness the overview is enough.
    if (!apercu.isNull() && echelle * qMax(FTaillePage.width(), FTaillePage.height()) <= apercu.width() * 1.01
        && echelle * qMax(FTaillePage.width(), FTaillePage.height()) <= 1000.0)
        return;
    // A tile on screen, with the pixels per point the rendering really has on each axis.
    const QSizeF pixels = TRenduPdf::PixelsParPoint(FTaillePage, niveau);
    const double coteX = TRenduPdf::TailleTuile / pixels.width() * FZoom;
    const double coteY = TRenduPdf::TailleTuile / pixels.height() * FZoom;
    const int x0 = qMax(0, int(std::floor((visible.left() - FOrigine.x()) / coteX)));
    const int y0 = qMax(0, int(std::floor((visible.top() - FOrigine.y()) / coteY)));
    const int x1 = int(std::floor((visible.right() - FOrigine.x()) / coteX));
    const int y1 = int(std::floor((visible.bottom() - FOrigine.y()) / coteY));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const QImage tuile = FRendu->Tuile({FIndexPage, niveau, x, y});
            if (tuile.isNull())
                continue;
            const QRectF cible(FOrigine.x() + x * coteX, FOrigine.y() + y * coteY, tuile.width() / pixels.width() * FZoom,
                               tuile.height() / pixels.height() * FZoom);
            p.drawImage(cible, tuile);
        }
}

namespace {

QPolygonF versEcran(const TVuePlan *vue, const TPolyligne &points)
{
    QPolygonF poly;
    for (const QPointF &pt : points)
        poly.append(vue->VersEcran(pt));
    return poly;
}

void etiquette(QPainter &p, const QPointF &ou, const QString &texte, const QColor &couleur)
{
    const QFontMetricsF fm(p.font());
    QRectF cadre = fm.boundingRect(texte).adjusted(-4, -2, 4, 2);
    cadre.moveTopLeft(ou + QPointF(8, 8));
    p.setPen(QPen(couleur, 1));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(cadre, 3, 3);
    p.setPen(couleur.darker(140));
    p.drawText(cadre, Qt::AlignCenter, texte);
}

} // namespace

void TVuePlan::peindreMesures(QPainter &p)
{
    if (!FPage)
        return;
    const TEchelle e = echelle();
    for (int i = 0; i < FPage->Mesures.size(); ++i) {
        const TMesure &m = FPage->Mesures[i];
        if (m.Points.isEmpty())
            continue;
        const QColor couleur(m.Couleur.isEmpty() ? CouleurParDefaut() : m.Couleur);
        const bool fort = FSurlignees.contains(i);
        const bool choisie = i == FSelection;
        const QPolygonF poly = versEcran(this, m.Points);
        if (fort) {
            QColor halo = couleur;
            halo.setAlpha(90);
            p.setPen(QPen(halo, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            if (m.Type == TTypeMesure::Longueur)
                p.drawPolyline(poly);
            else if (m.Type != TTypeMesure::Comptage)
                p.drawPolygon(poly);
        }
        p.setPen(QPen(couleur, choisie || fort ? 3 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (m.Type) {
        case TTypeMesure::Longueur:
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(poly);
            break;
        case TTypeMesure::Perimetre:
        case TTypeMesure::Murs:
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly);
            break;
        case TTypeMesure::Surface: {
            QPainterPath chemin;
            chemin.setFillRule(Qt::OddEvenFill);
            chemin.addPolygon(poly);
            chemin.closeSubpath();
            for (const TPolyligne &trou : m.Deductions) {
                chemin.addPolygon(versEcran(this, trou));
                chemin.closeSubpath();
            }
            QColor fond = couleur;
            fond.setAlpha(fort ? 90 : 55);
            p.setBrush(fond);
            p.drawPath(chemin);
            break;
        }
        case TTypeMesure::Comptage:
            p.setBrush(couleur);
            for (const QPointF &pt : poly)
                p.drawEllipse(pt, 5, 5);
            break;
        }
        if (choisie) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            for (const QPointF &pt : poly)
                p.drawRect(QRectF(pt - QPointF(4, 4), QSizeF(8, 8)));
        }
        // Labels apart: a surface at its middle, an outline at its first corner, a line or a
        // count at its last point.
        QPointF ancre = poly.boundingRect().center();
        if (m.Type == TTypeMesure::Perimetre || m.Type == TTypeMesure::Murs)
            ancre = poly.constFirst();
        else if (m.Type == TTypeMesure::Longueur || m.Type == TTypeMesure::Comptage)
            ancre = poly.constLast();
        etiquette(p, ancre, m.Nom + QStringLiteral(" : ") + TexteValeur(m, e), couleur);
    }
    peindreEchelle(p);
}

// The page's scale: the two calibration points with the length typed between them, or the
// printed scale in a corner of the view.
void TVuePlan::peindreEchelle(QPainter &p)
{
    const QColor couleur(0xd8, 0x1b, 0x60);
    const QLocale locale;
    if (FPage->Echelle.Mode == TModeEchelle::Calibration) {
        const QPointF a = VersEcran(FPage->Echelle.A);
        const QPointF b = VersEcran(FPage->Echelle.B);
        p.setPen(QPen(couleur, 1, Qt::DashLine));
        p.drawLine(a, b);
        p.setPen(QPen(couleur, 2));
        for (const QPointF &c : {a, b}) {
            p.drawLine(c - QPointF(6, 6), c + QPointF(6, 6));
            p.drawLine(c - QPointF(6, -6), c + QPointF(6, -6));
        }
        etiquette(p, (a + b) / 2.0, QStringLiteral("Calibrage : %1 m").arg(locale.toString(FPage->Echelle.Longueur, 'f', 2)),
                  couleur);
    } else if (FPage->Echelle.Mode == TModeEchelle::Imprimee) {
        etiquette(p, QPointF(0, 0), QStringLiteral("Échelle 1:%1").arg(locale.toString(FPage->Echelle.Denominateur, 'g', 10)),
                  couleur);
    }
}

void TVuePlan::peindreTrace(QPainter &p)
{
    if (FPoints.isEmpty())
        return;
    const QColor couleur = FOutil == Calibrer ? QColor(0xd8, 0x1b, 0x60) : FOutil == Deduire ? QColor(0xe6, 0x51, 0x00)
                                                                                            : QColor(CouleurParDefaut());
    TPolyligne points = FPoints;
    if (FPointeurDansVue && FOutil != Comptage)
        points.append(FPointeur);
    const QPolygonF poly = versEcran(this, points);
    p.setPen(QPen(couleur, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    if (FOutil == Comptage) {
        p.setBrush(couleur);
        for (const QPointF &pt : poly)
            p.drawEllipse(pt, 5, 5);
    } else if (FOutil == Longueur || FOutil == Calibrer) {
        p.drawPolyline(poly);
    } else {
        QColor fond = couleur;
        fond.setAlpha(40);
        p.setBrush(FOutil == Perimetre || FOutil == Murs ? QBrush(Qt::NoBrush) : QBrush(fond));
        p.drawPolygon(poly);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(couleur, 1));
    for (const QPointF &pt : versEcran(this, FPoints))
        p.drawEllipse(pt, 3, 3);
    // The live value beside the pointer.
    const TMesure m = mesureEnCours(true);
    etiquette(p, poly.constLast(), TexteValeur(m, FOutil == Calibrer ? TEchelle() : echelle()), couleur);
}
