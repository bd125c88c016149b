// « Cliquer dans la pièce »: one click inside a closed room of the page shown gives its
// outline as a surface, ready to be adjusted point by point.
#include "PanneauPlans.h"

#include "ContourPiece.h"
#include "plans/DossierPlans.h"
#include "plans/FormuleMesure.h"

#include <QButtonGroup>
#include <QDir>
#include <QPainter>
#include <QPdfDocument>
#include <QToolButton>
#include <cmath>

namespace {

// Pixels of the page rendered for the search: fine enough for a wall of a few centimetres at
// 1:100, small enough to be rendered at once.
constexpr double CoteMaxRendu = 6000.0;

} // namespace

bool TPanneauPlans::TrouverPiece(const QPointF &pointPage)
{
    TPagePlan *page = pageCourante();
    if (!page || FPlan < 0)
        return false;
    QImage rendu;
    QSizeF pixelsParUnite;
    const QSizeF taille = FVue->TaillePage();
    if (FRendu) {
        QPdfDocument pdf;
        if (pdf.load(QDir(FDossier).filePath(plans().Plans[FPlan].Fichier)) != QPdfDocument::Error::None)
            return false;
        const double s = qMin(4.0, CoteMaxRendu / qMax(taille.width(), taille.height()));
        const QSize pixels(qMax(1, int(std::ceil(taille.width() * s))), qMax(1, int(std::ceil(taille.height() * s))));
        rendu = pdf.render(FPage, pixels);
        // A page rendered without a background is transparent: white is what is under it.
        QImage blanc(rendu.size(), QImage::Format_RGB32);
        blanc.fill(Qt::white);
        {
            QPainter p(&blanc);
            p.drawImage(0, 0, rendu);
        }
        rendu = blanc;
        pixelsParUnite = QSizeF(pixels.width() / taille.width(), pixels.height() / taille.height());
    } else if (!FImage.Image.isNull()) {
        rendu = FImage.Image;
        pixelsParUnite = QSizeF(rendu.width() / taille.width(), rendu.height() / taille.height());
    } else {
        return false;
    }
    const QPolygonF contour = ContourPiece(rendu, QPointF(pointPage.x() * pixelsParUnite.width(),
                                                          pointPage.y() * pixelsParUnite.height()));
    if (contour.isEmpty()) {
        emit Action(QStringLiteral("Aucune pièce fermée à cet endroit : cliquez à l'intérieur d'une pièce dont les murs "
                                   "se rejoignent, ou tracez-la avec « Surface »."));
        return false;
    }
    TMesure piece;
    piece.Type = TTypeMesure::Surface;
    for (const QPointF &p : contour)
        piece.Points.append(QPointF(p.x() / pixelsParUnite.width(), p.y() / pixelsParUnite.height()));
    int numero = 1;
    for (const TMesure &m : page->Mesures)
        numero += m.Nom.startsWith(QStringLiteral("Pièce ")) ? 1 : 0;
    piece.Nom = QStringLiteral("Pièce %1").arg(numero);
    piece.Couleur = TVuePlan::CouleurParDefaut();
    const TEchelle echelle = page->Echelle.Echelle();
    piece.Valeur = ValeurMesure(piece, echelle);
    page->Mesures.append(piece);
    const int index = int(page->Mesures.size()) - 1;
    valider(QStringLiteral("Ajouter la pièce « %1 »").arg(piece.Nom));
    // Shown selected: its corners can be moved at once.
    FOutils->button(TVuePlan::Selection)->setChecked(true);
    outilChoisi(TVuePlan::Selection);
    FVue->setSelectionnee(index);
    TMesure tour = piece;
    tour.Type = TTypeMesure::Perimetre;
    emit Action(QStringLiteral("%1 : surface %2, périmètre %3")
                    .arg(piece.Nom, TVuePlan::TexteValeur(piece, echelle), TVuePlan::TexteValeur(tour, echelle)));
    return true;
}
