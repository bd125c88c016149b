#pragma once

#include "plans/PlansProjet.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QScrollBar;
class TRenduPdf;

// One page of a plan on screen, with its measurements, and the tools that take them.
// Wheel: scroll (Shift: sideways); Ctrl + wheel: zoom around the pointer; middle button or
// space + drag, or the scroll bars: pan. Clicking again where several measurements lie
// chooses the next one under the pointer.
// While drawing: Shift keeps segments at 0/45/90°, Backspace removes the last point,
// Escape cancels, Enter or a double click finishes.
class TVuePlan : public QWidget
{
    Q_OBJECT
public:
    enum TOutil { Selection, Longueur, Perimetre, Surface, Deduire, Comptage, Calibrer, Murs, Piece };

    explicit TVuePlan(QWidget *parent = nullptr);

    // The page shown: a PDF page rendered in the background, or a picture (drawn over the
    // page size, its original size in pixels). `page` holds its scale and measurements.
    void MontrerPdf(TRenduPdf *rendu, int indexPage, TPagePlan *page);
    void MontrerImage(const QImage &image, const QSizeF &taille, TPagePlan *page);
    // Nothing shown; `message` is said in the middle (« Aucun plan affiché » by default).
    void Vider(const QString &message = QString());
    QString MessageVide() const { return FMessageVide; }
    // The same page after its plans were copied or replaced (an edit, « Annuler »): the
    // zoom and the line being drawn stay.
    void ReprendrePage(TPagePlan *page);
    TPagePlan *Page() const { return FPage; }
    QSizeF TaillePage() const { return FTaillePage; }

    void setOutil(TOutil outil);
    TOutil Outil() const { return FOutil; }
    bool EnTrace() const { return !FPoints.isEmpty(); }
    void AnnulerTrace();
    // Ends the line being drawn; false when it has too few points.
    bool TerminerTrace();

    int Selectionnee() const { return FSelection; }
    void setSelectionnee(int index);
    // Measurements shown stronger (those that fed the minute selected in the tree).
    void setSurlignees(const QSet<int> &indices);
    QSet<int> Surlignees() const { return FSurlignees; }

    // Whole page in the view.
    void Ajuster();
    // A given zoom (screen pixels per page unit) with the page's (0, 0) at `origine`.
    void DefinirVue(double zoom, const QPointF &origine);
    double Zoom() const { return FZoom; }
    QPointF VersEcran(const QPointF &pointPage) const;
    QPointF VersPage(const QPointF &pointEcran) const;

    // The value of a measurement in French with its unit: « 4,20 m », « 13,23 m² », « 3 »;
    // in page units while the page has no scale. With a scale it is the value of the formula
    // the measurement writes into a parameter (FormuleMesure), not a value rounded apart.
    static QString TexteValeur(const TMesure &mesure, const TEchelle &echelle);
    static QString CouleurParDefaut() { return QStringLiteral("#1565c0"); }

signals:
    // A measurement was added at the end of the page's list (or a deduction to a surface).
    void MesureAjoutee(int index);
    // Points of a measurement were moved.
    void MesureModifiee(int index);
    void CalibrationTracee(const QPointF &a, const QPointF &b);
    // « Cliquer dans la pièce »: a click at that point of the page.
    void PieceCliquee(const QPointF &pointPage);
    // Live text for the status line while drawing; empty when nothing is drawn.
    void ValeurEnCours(const QString &texte);
    void SelectionChangee(int index);
    // Enter on a finished, selected measurement.
    void InsertionDemandee();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void peindreFond(class QPainter &p, const QRect &zone);
    void peindreMesures(QPainter &p);
    void peindreTrace(QPainter &p);
    void peindreEchelle(QPainter &p);
    TEchelle echelle() const;
    TMesure mesureEnCours(bool avecPointeur) const;
    QPointF pointContraint(const QPointF &pointPage, Qt::KeyboardModifiers modificateurs) const;
    void ajouterPoint(const QPointF &pointPage);
    void signalerValeur();
    int mesureSous(const QPointF &pointEcran) const;
    bool sommetSous(const QPointF &pointEcran, int &mesure, int &sommet) const;
    void zoomer(double facteur, const QPointF &autour);
    // All measurements under the point, the one drawn on top first.
    QList<int> mesuresSous(const QPointF &pointEcran) const;
    // The page moved or was zoomed: the scroll bars follow, and the renderer forgets what it
    // was asked for the former view.
    void vueChangee();
    void barreDeplacee();
    // The part of the widget the page is drawn in (without the scroll bars).
    QSize zoneVisible() const;

    QPointer<TRenduPdf> FRendu;
    int FIndexPage = 0;
    QImage FImage;
    QSizeF FTaillePage;
    QString FMessageVide;
    TPagePlan *FPage = nullptr;
    bool FAjustee = false;

    double FZoom = 1.0;
    QPointF FOrigine; // screen position of the page's (0, 0)

    TOutil FOutil = Selection;
    TPolyligne FPoints;
    QPointF FPointeur;
    bool FPointeurDansVue = false;
    int FSelection = -1;
    QSet<int> FSurlignees;

    QScrollBar *FBarreH = nullptr;
    QScrollBar *FBarreV = nullptr;
    bool FBarresEnMiseAJour = false;
    QPoint FValeursBarres;
    QPointF FDernierClic;

    bool FEspace = false;
    bool FDeplacement = false;
    QPointF FDepartDeplacement;
    int FMesureTiree = -1;
    int FSommetTire = -1;
    QPointF FSommetAvant;
};
