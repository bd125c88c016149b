/*
 * A widget that shows one plan page, either from a TRenduPdf renderer or from a plain QImage, and
 * lets the user pan, zoom, draw measurements and edit them on it. Page points map to screen pixels
 * as FOrigine + point * FZoom, and every change of zoom or origin goes through vueChangee, which
 * places the scroll bars, sets their ranges around the page and drops tile requests made for the
 * old view. Presses add page points to FPoints according to the current tool; TerminerTrace turns
 * them into a TMesure appended to the page, or into a deduction from the selected surface, and
 * announces it by signal. Hit testing works in screen pixels with fixed tolerances, so grabbing
 * feels the same at any zoom.
 */
#include "VuePlan.h"

#include "RenduPdf.h"
#include "plans/FormuleMesure.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

TVuePlan::TVuePlan(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VuePlan"));
    setFocusPolicy(Qt::StrongFocus);
    // Move events arrive without a button held, so the rubber line can follow the pointer while a
    // measurement is being drawn.
    setMouseTracking(true);
    setMinimumSize(120, 120);
    // Qt skips erasing the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FBarreH = new QScrollBar(Qt::Horizontal, this);
    FBarreH->setObjectName(QStringLiteral("BarreHorizontale"));
    FBarreV = new QScrollBar(Qt::Vertical, this);
    FBarreV->setObjectName(QStringLiteral("BarreVerticale"));
    for (QScrollBar *barre : {FBarreH, FBarreV}) {
        barre->setCursor(Qt::ArrowCursor);
        // User moves of either bar shift the origin; moves made by vueChangee itself are filtered
        // out there.
        connect(barre, &QScrollBar::valueChanged, this, &TVuePlan::barreDeplacee);
    }
    // Run once so the bars get their geometry and ranges before any page is shown.
    vueChangee();
}

QSize TVuePlan::zoneVisible() const
{
    // Never below 1×1, even when the widget is smaller than the bars themselves.
    return QSize(qMax(1, width() - FBarreV->sizeHint().width()), qMax(1, height() - FBarreH->sizeHint().height()));
}

void TVuePlan::vueChangee()
{
    const QSize zone = zoneVisible();
    // The bars take the strips left below and right of the visible zone.
    FBarreH->setGeometry(0, zone.height(), zone.width(), height() - zone.height());
    FBarreV->setGeometry(zone.width(), 0, width() - zone.width(), zone.height());
    // The page with a margin of a third of the view around it; the position shown is always in
    // the range, so that setting the range never moves the page.
    FBarresEnMiseAJour = true;
    const double marge = 0.33;
    const QSizeF page = FTaillePage * FZoom;
    auto regler = [](QScrollBar *barre, double contenu, int vue, double position, double marge) {
        // The bar value is the negated origin. Example: 2000-pixel page, 800-pixel view, origin
        // -150 gives value 150 and a range of min(150, -264) to max(150, 2000 - 800 + 264 = 1464),
        // i.e. -264..1464.
        const int valeur = int(std::lround(-position));
        const int debut = qMin(valeur, int(-vue * marge));
        const int fin = qMax(valeur, int(contenu - vue + vue * marge));
        barre->setRange(debut, qMax(debut, fin));
        barre->setPageStep(vue);
        // One arrow click moves a twentieth of the view, and at least one pixel.
        barre->setSingleStep(qMax(1, vue / 20));
        barre->setValue(valeur);
    };
    regler(FBarreH, page.width(), zone.width(), FOrigine.x(), marge);
    regler(FBarreV, page.height(), zone.height(), FOrigine.y(), marge);
    // Remembered so barreDeplacee can turn the next bar move into a difference.
    FValeursBarres = QPoint(FBarreH->value(), FBarreV->value());
    FBarresEnMiseAJour = false;
    // Tiles asked for the previous view are no longer useful; bumping the generation makes the
    // rendering thread skip them.
    if (FRendu)
        FRendu->AbandonnerDemandes();
    update();
}

void TVuePlan::barreDeplacee()
{
    if (FBarresEnMiseAJour)
        return;
    // Moved by what the bar moved: the page keeps its fraction of a pixel.
    const QPoint valeurs(FBarreH->value(), FBarreV->value());
    // Example: origin -150.4, bar moving from 150 to 160 gives origin -160.4, not a rounded -160.
    FOrigine -= QPointF(valeurs - FValeursBarres);
    FValeursBarres = valeurs;
    // The view is no longer fitted, so a resize keeps zoom and origin instead of refitting.
    FAjustee = false;
    update();
}

void TVuePlan::MontrerPdf(TRenduPdf *rendu, int indexPage, TPagePlan *page)
{
    // Points in progress belong to the previous page.
    AnnulerTrace();
    // Only a different renderer is disconnected; reconnecting the same one is harmless thanks to
    // UniqueConnection below.
    if (FRendu && FRendu != rendu)
        disconnect(FRendu, nullptr, this, nullptr);
    FRendu = rendu;
    FIndexPage = indexPage;
    // With a renderer set, the page comes from its tiles, not from FImage.
    FImage = QImage();
    FTaillePage = rendu->TaillePage(indexPage);
    FPage = page;
    FSelection = -1;
    FSurlignees.clear();
    connect(rendu, &TRenduPdf::TuilePrete, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    Ajuster();
}

void TVuePlan::MontrerImage(const QImage &image, const QSizeF &taille, TPagePlan *page)
{
    AnnulerTrace();
    if (FRendu)
        disconnect(FRendu, nullptr, this, nullptr);
    FRendu = nullptr;
    FImage = image;
    FTaillePage = taille;
    FPage = page;
    FSelection = -1;
    FSurlignees.clear();
    Ajuster();
}

void TVuePlan::Vider(const QString &message)
{
    FMessageVide = message;
    AnnulerTrace();
    if (FRendu)
        disconnect(FRendu, nullptr, this, nullptr);
    FRendu = nullptr;
    FImage = QImage();
    FTaillePage = QSizeF();
    FPage = nullptr;
    FSelection = -1;
    FSurlignees.clear();
    update();
}

void TVuePlan::ReprendrePage(TPagePlan *page)
{
    FPage = page;
    // The page object may hold fewer measurements than before; indices past its end are dropped.
    // Example: 3 measurements and a selection of 4 gives no selection.
    const int n = FPage ? int(FPage->Mesures.size()) : 0;
    if (FMesureTiree >= n) {
        FMesureTiree = -1;
        FSommetTire = -1;
    }
    // Through setSelectionnee, so listeners hear that the selection vanished.
    if (FSelection >= n)
        setSelectionnee(-1);
    update();
}

void TVuePlan::setOutil(TOutil outil)
{
    AnnulerTrace();
    FOutil = outil;
    setCursor(outil == Selection ? Qt::ArrowCursor : Qt::CrossCursor);
}

void TVuePlan::AnnulerTrace()
{
    const bool avait = !FPoints.isEmpty();
    FPoints.clear();
    // The value text is cleared only if something was being drawn.
    if (avait)
        emit ValeurEnCours(QString());
    update();
}

void TVuePlan::setSelectionnee(int index)
{
    // Any index outside the page becomes -1; an unchanged index emits nothing.
    if (!FPage || index < 0 || index >= FPage->Mesures.size())
        index = -1;
    if (index == FSelection)
        return;
    FSelection = index;
    update();
    emit SelectionChangee(index);
}

void TVuePlan::setSurlignees(const QSet<int> &indices)
{
    FSurlignees = indices;
    update();
}

// --- Coordinates and zoom ------------------------------------------------------------

QPointF TVuePlan::VersEcran(const QPointF &pointPage) const
{
    // Example: origin (100, 50), zoom 2: page point (10, 20) lands at (120, 90); VersPage maps it
    // back.
    return FOrigine + pointPage * FZoom;
}

QPointF TVuePlan::VersPage(const QPointF &pointEcran) const
{
    return (pointEcran - FOrigine) / FZoom;
}

void TVuePlan::Ajuster()
{
    if (FTaillePage.isEmpty()) {
        update();
        return;
    }
    const double marge = 10.0;
    const QSize zone = zoneVisible();
    // Fits the page inside the zone less a 10-pixel margin on each side. Example: zone 820×620,
    // page 800×600 points gives zoom min(1, 1) = 1. The floor keeps zoom positive when the zone is
    // smaller than the margins.
    FZoom = qMax(1e-4, qMin((zone.width() - 2 * marge) / FTaillePage.width(), (zone.height() - 2 * marge) / FTaillePage.height()));
    // Centres the page on whichever axis has room to spare.
    FOrigine = QPointF((zone.width() - FTaillePage.width() * FZoom) / 2.0, (zone.height() - FTaillePage.height() * FZoom) / 2.0);
    FAjustee = true;
    vueChangee();
}

void TVuePlan::DefinirVue(double zoom, const QPointF &origine)
{
    // Same bounds as zoomer.
    FZoom = qBound(1e-3, zoom, 64.0);
    FOrigine = origine;
    FAjustee = false;
    vueChangee();
}

void TVuePlan::zoomer(double facteur, const QPointF &autour)
{
    // The page point under the pointer stays under it. Example: zoom 1, origin 0, pointer (100,
    // 100), factor 2: origin becomes 100 - 200 = -100, and VersEcran(100, 100) is again 100.
    const QPointF fixe = VersPage(autour);
    // From a whole building down to a few millimetres of paper per screen.
    FZoom = qBound(1e-3, FZoom * facteur, 64.0);
    FOrigine = autour - fixe * FZoom;
    FAjustee = false;
    vueChangee();
}

void TVuePlan::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Refit when the view was fitted, or when no zoom has been set yet.
    if (FAjustee || FZoom <= 0)
        Ajuster();
    else
        vueChangee();
}

void TVuePlan::wheelEvent(QWheelEvent *event)
{
    // The usual convention: the wheel scrolls, Shift sideways, Ctrl zooms around the pointer.
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // 120 units of angleDelta make one standard notch; each notch multiplies or divides the
        // zoom by 1.25, and partial notches from touchpads give fractional powers.
        const double crans = delta.y() / 120.0;
        if (crans != 0.0)
            zoomer(std::pow(1.25, crans), event->position());
    } else {
        QPointF pas(delta.x(), delta.y());
        // Shift swaps the axes so a vertical wheel scrolls sideways.
        if (event->modifiers() & Qt::ShiftModifier)
            pas = QPointF(delta.y(), delta.x());
        // A notch moves a tenth of the view.
        FOrigine += QPointF(pas.x() / 120.0 * zoneVisible().width() / 10.0, pas.y() / 120.0 * zoneVisible().height() / 10.0);
        FAjustee = false;
        vueChangee();
    }
    event->accept();
}

// --- Drawing tools --------------------------------------------------------------------

TEchelle TVuePlan::echelle() const
{
    // Without a page, a default TEchelle stands in.
    return FPage ? FPage->Echelle.Echelle() : TEchelle();
}

QPointF TVuePlan::pointContraint(const QPointF &pointPage, Qt::KeyboardModifiers modificateurs) const
{
    // Shift snaps the new point's angle from the last one; counts are separate points with no line
    // between them.
    if ((modificateurs & Qt::ShiftModifier) && !FPoints.isEmpty() && FOutil != Comptage)
        return Geometrie::ContraindreAngle(FPoints.constLast(), pointPage);
    return pointPage;
}

TMesure TVuePlan::mesureEnCours(bool avecPointeur) const
{
    TMesure m;
    m.Points = FPoints;
    // The pointer joins the preview only while it is inside the view, and never for counts.
    if (avecPointeur && FPointeurDansVue && FOutil != Comptage)
        m.Points.append(FPointeur);
    switch (FOutil) {
    case Perimetre:
        m.Type = TTypeMesure::Perimetre;
        break;
    case Murs:
        // While drawing, walls show their perimeter: their height is asked at the end.
        m.Type = avecPointeur ? TTypeMesure::Perimetre : TTypeMesure::Murs;
        break;
    case Surface:
    case Deduire:
        m.Type = TTypeMesure::Surface;
        break;
    case Comptage:
        m.Type = TTypeMesure::Comptage;
        break;
    default:
        m.Type = TTypeMesure::Longueur;
    }
    return m;
}

QString TVuePlan::TexteValeur(const TMesure &mesure, const TEchelle &echelle)
{
    // Numbers follow the user's locale.
    const QLocale locale;
    if (mesure.Type == TTypeMesure::Comptage)
        return locale.toString(mesure.Points.size());
    const bool aire = mesure.Type == TTypeMesure::Surface || mesure.Type == TTypeMesure::Murs;
    // Without a scale, the value is given in page units with one decimal and the "(sans échelle)"
    // mark.
    if (!echelle.Definie())
        return locale.toString(ValeurMesure(mesure, echelle), 'f', 1)
            + (aire ? QStringLiteral(" u² (sans échelle)") : QStringLiteral(" u (sans échelle)"));
    return locale.toString(FormuleMesure(mesure, echelle).Valeur, 'f', 2) + (aire ? QStringLiteral(" m²") : QStringLiteral(" m"));
}

void TVuePlan::signalerValeur()
{
    if (FPoints.isEmpty() || FOutil == Selection) {
        emit ValeurEnCours(QString());
        return;
    }
    const TMesure m = mesureEnCours(true);
    // Calibration is shown with an empty scale, so it reads in raw page units.
    QString texte = (FOutil == Calibrer ? QStringLiteral("Calibrage") : FOutil == Deduire ? QStringLiteral("Déduire")
                                                                                         : NomTypeMesure(m.Type))
        + QStringLiteral(" : ") + TexteValeur(m, FOutil == Calibrer ? TEchelle() : echelle());
    if (!echelle().Definie() && FOutil != Comptage && FOutil != Calibrer)
        texte += QStringLiteral(" — définissez l'échelle de la page (« Calibrer » ou échelle imprimée)");
    emit ValeurEnCours(texte);
}

void TVuePlan::ajouterPoint(const QPointF &pointPage)
{
    // A point on the last one (the press of a double click, a hand that shook) adds nothing.
    if (!FPoints.isEmpty() && FOutil != Comptage) {
        // Compared in screen pixels, so 3 pixels means the same at any zoom; counts skip this
        // because two items may sit close together.
        const QPointF e = VersEcran(FPoints.constLast()) - VersEcran(pointPage);
        if (std::hypot(e.x(), e.y()) < 3.0)
            return;
    }
    FPoints.append(pointPage);
    // Calibration ends at its second point; the trace is cleared before the signal, so receivers
    // see no points pending.
    if (FOutil == Calibrer && FPoints.size() == 2) {
        const QPointF a = FPoints[0];
        const QPointF b = FPoints[1];
        AnnulerTrace();
        emit CalibrationTracee(a, b);
        return;
    }
    signalerValeur();
    update();
}

bool TVuePlan::TerminerTrace()
{
    // These tools never end a line with Enter or right click.
    if (!FPage || FOutil == Selection || FOutil == Calibrer || FOutil == Piece)
        return false;
    // One point for a count, three for anything with an area, two for lengths and perimeters.
    const int minimum = FOutil == Comptage ? 1 : (FOutil == Surface || FOutil == Deduire || FOutil == Murs) ? 3 : 2;
    if (FPoints.size() < minimum)
        return false;
    TMesure m = mesureEnCours(false);
    if (FOutil == Deduire) {
        // A deduction needs a selected surface; otherwise the points stay in progress.
        if (FSelection < 0 || FPage->Mesures[FSelection].Type != TTypeMesure::Surface)
            return false;
        TMesure &surface = FPage->Mesures[FSelection];
        surface.Deductions.append(m.Points);
        // The surface's value is recomputed with the new hole included.
        surface.Valeur = ValeurMesure(surface, echelle());
        AnnulerTrace();
        emit MesureModifiee(FSelection);
        return true;
    }
    // Numbered after the measurements of the same type: with two surfaces already there, a new one
    // gets number 3.
    int numero = 1;
    for (const TMesure &autre : FPage->Mesures)
        numero += autre.Type == m.Type ? 1 : 0;
    m.Nom = NomTypeMesure(m.Type) + QLatin1Char(' ') + QString::number(numero);
    m.Couleur = CouleurParDefaut();
    m.Valeur = ValeurMesure(m, echelle());
    FPage->Mesures.append(m);
    AnnulerTrace();
    // The new measurement is the last one, so it becomes the selection.
    const int index = int(FPage->Mesures.size()) - 1;
    setSelectionnee(index);
    emit MesureAjoutee(index);
    return true;
}

// --- Hit testing -------------------------------------------------------------------------

namespace {

// Distance from p to segment ab, with the projection clamped to the segment. Example: a (0, 0), b
// (10, 0), p (15, 3): t = 1.5 is clamped to 1, the closest point is (10, 0), distance about 5.83.
// A zero-length segment gives the distance to a.
double distanceSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, ab) / l2, 1.0) : 0.0;
    const QPointF proche = a + t * ab;
    return std::hypot(p.x() - proche.x(), p.y() - proche.y());
}

// In screen pixels.
constexpr double Tolerance = 6.0;

} // namespace

QList<int> TVuePlan::mesuresSous(const QPointF &pointEcran) const
{
    QList<int> liste;
    if (!FPage)
        return liste;
    // From last to first, so later measurements come first in the list.
    for (int i = int(FPage->Mesures.size()) - 1; i >= 0; --i) {
        const TMesure &m = FPage->Mesures[i];
        TPolyligne ecran;
        for (const QPointF &p : m.Points)
            ecran.append(VersEcran(p));
        bool touchee = false;
        if (m.Type == TTypeMesure::Comptage) {
            // Each counted point is a zero-length segment, hit within 10 pixels.
            for (const QPointF &p : ecran)
                touchee = touchee || distanceSegment(pointEcran, p, p) <= Tolerance + 4;
        } else {
            // Everything but Longueur is closed: with 3 points, k runs 1 to 3 and the last segment
            // joins point 2 to point 0 through k % size.
            const bool ferme = m.Type != TTypeMesure::Longueur;
            for (qsizetype k = 1; k < ecran.size() + (ferme ? 1 : 0) && !touchee; ++k)
                touchee = distanceSegment(pointEcran, ecran[k - 1], ecran[k % ecran.size()]) <= Tolerance;
            // A surface is also hit anywhere inside it.
            if (m.Type == TTypeMesure::Surface && QPolygonF(ecran).containsPoint(pointEcran, Qt::OddEvenFill))
                touchee = true;
        }
        if (touchee)
            liste.append(i);
    }
    return liste;
}

int TVuePlan::mesureSous(const QPointF &pointEcran) const
{
    const QList<int> liste = mesuresSous(pointEcran);
    // The latest measurement under the pointer, or -1.
    return liste.isEmpty() ? -1 : liste.constFirst();
}

bool TVuePlan::sommetSous(const QPointF &pointEcran, int &mesure, int &sommet) const
{
    if (!FPage)
        return false;
    // The selected measurement first: its handles are the ones drawn.
    QList<int> ordre;
    // Then all the others from last to first.
    if (FSelection >= 0)
        ordre.append(FSelection);
    for (int i = int(FPage->Mesures.size()) - 1; i >= 0; --i)
        if (i != FSelection)
            ordre.append(i);
    for (int i : ordre) {
        const TPolyligne &points = FPage->Mesures[i].Points;
        for (int k = 0; k < points.size(); ++k) {
            const QPointF e = VersEcran(points[k]);
            // Vertices are grabbed within 7 pixels.
            if (std::hypot(e.x() - pointEcran.x(), e.y() - pointEcran.y()) <= Tolerance + 1) {
                mesure = i;
                sommet = k;
                return true;
            }
        }
    }
    return false;
}

// --- Mouse and keyboard -------------------------------------------------------------------

void TVuePlan::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // Middle button, or left button while Space is held, pans the view.
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && FEspace)) {
        FDeplacement = true;
        FDepartDeplacement = event->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() == Qt::RightButton && EnTrace()) {
        // Right click ends the line, as Enter does.
        TerminerTrace();
        return;
    }
    if (event->button() != Qt::LeftButton || !FPage)
        return;
    if (FOutil == Selection) {
        int mesure = -1;
        int sommet = -1;
        if (sommetSous(event->position(), mesure, sommet)) {
            FMesureTiree = mesure;
            FSommetTire = sommet;
            // Kept so the release can tell whether the vertex really moved.
            FSommetAvant = FPage->Mesures[mesure].Points[sommet];
            setSelectionnee(mesure);
            return;
        }
        // Clicked again at the same place: the next measurement under the pointer, so that one
        // lying under another can be chosen.
        const QList<int> sous = mesuresSous(event->position());
        const QPointF ecart = event->position() - FDernierClic;
        FDernierClic = event->position();
        const qsizetype ici = sous.indexOf(FSelection);
        // Example: measurements 5 and 2 under the pointer, 5 selected, click again within 4
        // pixels: 2 is chosen; the next click returns to 5.
        if (ici >= 0 && std::hypot(ecart.x(), ecart.y()) < 4.0)
            setSelectionnee(sous[(ici + 1) % sous.size()]);
        else
            setSelectionnee(sous.isEmpty() ? -1 : sous.constFirst());
        return;
    }
    // A click beside the page measures nothing there.
    if (!QRectF(QPointF(0, 0), FTaillePage).contains(VersPage(event->position())))
        return;
    if (FOutil == Piece) {
        emit PieceCliquee(VersPage(event->position()));
        return;
    }
    // A deduction can't start before its surface is selected; the hint goes out as the current
    // value.
    if (FOutil == Deduire && FPoints.isEmpty()
        && (FSelection < 0 || FPage->Mesures[FSelection].Type != TTypeMesure::Surface)) {
        emit ValeurEnCours(QStringLiteral("Sélectionnez d'abord la surface dont il faut déduire."));
        return;
    }
    ajouterPoint(pointContraint(VersPage(event->position()), event->modifiers()));
}

void TVuePlan::mouseMoveEvent(QMouseEvent *event)
{
    if (FDeplacement) {
        // The page follows the pointer pixel for pixel.
        FOrigine += event->position() - FDepartDeplacement;
        FDepartDeplacement = event->position();
        FAjustee = false;
        vueChangee();
        return;
    }
    // The preview point, angle-snapped when Shift is held.
    FPointeur = pointContraint(VersPage(event->position()), event->modifiers());
    FPointeurDansVue = true;
    if (FMesureTiree >= 0 && FPage && FMesureTiree < FPage->Mesures.size()) {
        // The dragged vertex follows the pointer without snapping; its value is recomputed on
        // release.
        FPage->Mesures[FMesureTiree].Points[FSommetTire] = VersPage(event->position());
        update();
        return;
    }
    if (EnTrace()) {
        signalerValeur();
        update();
    }
}

void TVuePlan::mouseReleaseEvent(QMouseEvent *event)
{
    // Panning ended: tile requests made along the way are dropped.
    if (FDeplacement && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton)) {
        FDeplacement = false;
        setCursor(FOutil == Selection ? Qt::ArrowCursor : Qt::CrossCursor);
        if (FRendu)
            FRendu->AbandonnerDemandes();
        update();
        return;
    }
    if (FMesureTiree >= 0 && event->button() == Qt::LeftButton) {
        const int index = FMesureTiree;
        const int sommet = FSommetTire;
        FMesureTiree = -1;
        FSommetTire = -1;
        if (FPage && index < FPage->Mesures.size()) {
            TMesure &m = FPage->Mesures[index];
            // Recomputed in every case; listeners are told only when the vertex ended elsewhere.
            m.Valeur = ValeurMesure(m, echelle());
            if (m.Points[sommet] != FSommetAvant)
                emit MesureModifiee(index);
        }
        update();
    }
}

void TVuePlan::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of the double click already placed the point, and the second press was too
    // close to add another, so the line just ends.
    if (event->button() == Qt::LeftButton && EnTrace() && FOutil != Comptage)
        TerminerTrace();
    else if (event->button() == Qt::LeftButton && FOutil == Comptage && EnTrace()) {
        // The second click of a double click counts one more item, then the count ends.
        ajouterPoint(VersPage(event->position()));
        TerminerTrace();
    }
}

bool TVuePlan::event(QEvent *event)
{
    // Keys the view answers itself, before the entry tab's Enter and Escape shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *touche = static_cast<QKeyEvent *>(event);
        const int k = touche->key();
        const bool entree = k == Qt::Key_Return || k == Qt::Key_Enter;
        // Accepting ShortcutOverride makes Qt deliver the key here as a key press instead of
        // firing a shortcut; Space is always kept for panning.
        if ((EnTrace() && (entree || k == Qt::Key_Escape || k == Qt::Key_Backspace))
            || (entree && FSelection >= 0) || k == Qt::Key_Space) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Leave) {
        // The pointer preview disappears when the pointer leaves the view.
        FPointeurDansVue = false;
        update();
    }
    return QWidget::event(event);
}

void TVuePlan::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeat is ignored so holding Space doesn't reset the cursor over and over.
        if (!event->isAutoRepeat()) {
            FEspace = true;
            setCursor(Qt::OpenHandCursor);
        }
        return;
    case Qt::Key_Backspace:
        if (EnTrace()) {
            // Drops the last placed point and updates the value shown.
            FPoints.removeLast();
            signalerValeur();
            update();
        }
        return;
    case Qt::Key_Escape:
        AnnulerTrace();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EnTrace())
            TerminerTrace();
        else if (FSelection >= 0)
            emit InsertionDemandee();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TVuePlan::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // Releasing Space ends the panning mode and restores the tool's cursor.
        FEspace = false;
        setCursor(FOutil == Selection ? Qt::ArrowCursor : Qt::CrossCursor);
        return;
    }
    QWidget::keyReleaseEvent(event);
}
