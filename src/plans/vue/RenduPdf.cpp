#include "RenduPdf.h"

#include "OuverturePdf.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <cmath>

namespace {

quint64 cleNumerique(const TRenduPdf::CleTuile &c)
{
    return (quint64(quint16(c.Page)) << 48) | (quint64(quint16(c.Niveau + 1000)) << 32)
        | (quint64(quint16(c.X)) << 16) | quint64(quint16(c.Y));
}

// The PDF engine leaves the page's background transparent: a sharp tile drawn over the
// blurred overview let the overview's grey show around every line, a wall looked thicker and
// its edge seemed pixels away from where the page has it. Tiles are made opaque, on white.
QImage surBlanc(const QImage &rendu)
{
    if (rendu.isNull())
        return rendu;
    QImage opaque(rendu.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter p(&opaque);
    p.drawImage(0, 0, rendu);
    return opaque;
}

} // namespace

// Lives on the rendering thread with its own document: the PDF engine is never touched by
// two threads through one document.
class TRenduPdf::Travailleur : public QObject
{
    Q_OBJECT
public:
    Travailleur(std::shared_ptr<std::atomic<int>> generation) : FGeneration(std::move(generation)) {}

    void ouvrir(const QString &chemin) { FDocument.load(chemin); }

    void rendre(TRenduPdf::CleTuile cle, int generation)
    {
        if (generation != FGeneration->load())
            return emit rendue(cle, QImage()); // abandoned: the owner forgets it was asked
        const QSize pleine = TRenduPdf::TaillePleine(FDocument.pagePointSize(cle.Page), cle.Niveau);
        const QRect tuile = QRect(cle.X * TailleTuile, cle.Y * TailleTuile, TailleTuile, TailleTuile)
                                .intersected(QRect(QPoint(0, 0), pleine));
        if (tuile.isEmpty())
            return emit rendue(cle, QImage());
        QPdfDocumentRenderOptions options;
        options.setScaledSize(pleine);
        // Qt 6.4 scales a clipped rendering by (clip width - 1) / image width (it takes the clip's
        // right edge, one pixel short, for its width), which drew a tile one pixel short per 512
        // and shifted far tiles up and left of where clicks land. A clip one pixel wider and
        // taller than the image gives the page's own scale.
        options.setScaledClipRect(QRect(tuile.topLeft(), tuile.size() + QSize(1, 1)));
        emit rendue(cle, surBlanc(FDocument.render(cle.Page, tuile.size(), options)));
    }

    void rendreApercu(int page, int)
    {
        const QSizeF taille = FDocument.pagePointSize(page);
        const double echelle = 1000.0 / qMax(1.0, qMax(taille.width(), taille.height()));
        emit apercu(page, surBlanc(FDocument.render(page, (taille * echelle).toSize().expandedTo(QSize(1, 1)))));
    }

signals:
    void rendue(TRenduPdf::CleTuile cle, const QImage &image);
    void apercu(int page, const QImage &image);

private:
    QPdfDocument FDocument;
    std::shared_ptr<std::atomic<int>> FGeneration;
};

TRenduPdf::TRenduPdf(QObject *parent) : QObject(parent), FGeneration(std::make_shared<std::atomic<int>>(0))
{
    qRegisterMetaType<TRenduPdf::CleTuile>();
    // About 256 MB of tiles (cost in kilobytes).
    FCache.setMaxCost(256 * 1024);
    FTravailleur = new Travailleur(FGeneration);
    FTravailleur->moveToThread(&FFil);
    connect(&FFil, &QThread::finished, FTravailleur, &QObject::deleteLater);
    connect(this, &TRenduPdf::demander, FTravailleur, &Travailleur::rendre);
    connect(this, &TRenduPdf::demanderApercu, FTravailleur, &Travailleur::rendreApercu);
    connect(FTravailleur, &Travailleur::rendue, this, &TRenduPdf::recevoir);
    connect(FTravailleur, &Travailleur::apercu, this, &TRenduPdf::recevoirApercu);
    FFil.setObjectName(QStringLiteral("RenduPdf"));
    FFil.start();
}

TRenduPdf::~TRenduPdf()
{
    FGeneration->fetch_add(1);
    FFil.quit();
    FFil.wait();
}

QString TRenduPdf::Ouvrir(const QString &chemin, QWidget *fenetre)
{
    // The PDF engine of this program only ever gets a file that opened quickly elsewhere.
    const TPagesPdf pages = fenetre ? TPagesPdf::LireEnAttendant(chemin, fenetre) : TPagesPdf::Lire(chemin);
    if (!pages.Erreur.isEmpty())
        return pages.Erreur;
    FTailles = pages.Tailles;
    QMetaObject::invokeMethod(FTravailleur, [t = FTravailleur, chemin] { t->ouvrir(chemin); }, Qt::QueuedConnection);
    return QString();
}

QSize TRenduPdf::TaillePleine(const QSizeF &page, int niveau)
{
    const double echelle = Echelle(niveau);
    return QSize(qMax(1, int(std::ceil(page.width() * echelle))), qMax(1, int(std::ceil(page.height() * echelle))));
}

QSizeF TRenduPdf::PixelsParPoint(const QSizeF &page, int niveau)
{
    const QSize pleine = TaillePleine(page, niveau);
    return {pleine.width() / qMax(1e-9, page.width()), pleine.height() / qMax(1e-9, page.height())};
}

int TRenduPdf::NiveauPour(double pixelsParPoint)
{
    return qBound(-12, int(std::ceil(std::log2(qMax(1e-4, pixelsParPoint)) * 2.0 - 1e-9)), 12);
}

double TRenduPdf::Echelle(int niveau)
{
    return std::pow(2.0, niveau / 2.0);
}

QImage TRenduPdf::Tuile(const CleTuile &cle)
{
    const quint64 n = cleNumerique(cle);
    if (QImage *image = FCache.object(n))
        return *image;
    if (!FEnCours.contains(n)) {
        FEnCours.insert(n);
        emit demander(cle, FGeneration->load());
    }
    return QImage();
}

QImage TRenduPdf::Apercu(int page)
{
    const auto trouve = FApercus.constFind(page);
    if (trouve != FApercus.constEnd())
        return *trouve;
    if (!FApercusEnCours.contains(page)) {
        FApercusEnCours.insert(page);
        emit demanderApercu(page, FGeneration->load());
    }
    return QImage();
}

void TRenduPdf::AbandonnerDemandes()
{
    FGeneration->fetch_add(1);
}

void TRenduPdf::recevoir(TRenduPdf::CleTuile cle, const QImage &image)
{
    const quint64 n = cleNumerique(cle);
    FEnCours.remove(n);
    if (image.isNull())
        return;
    FCache.insert(n, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    emit TuilePrete();
}

void TRenduPdf::recevoirApercu(int page, const QImage &image)
{
    FApercusEnCours.remove(page);
    FApercus.insert(page, image);
    emit TuilePrete();
}

#include "RenduPdf.moc"
