#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSizeF>
#include <QThread>

#include <atomic>
#include <memory>

class QWidget;

// Renders the pages of a PDF plan in tiles on a thread of its own, so that zooming and
// panning never wait for the PDF engine. Tiles are kept in a cache; a page's overview,
// rendered first, stands in while the sharp tiles arrive.
class TRenduPdf : public QObject
{
    Q_OBJECT
public:
    static constexpr int TailleTuile = 512;

    struct CleTuile
    {
        int Page = 0;
        int Niveau = 0; // scale 2^(Niveau/2) pixels per point
        int X = 0;
        int Y = 0;
        bool operator==(const CleTuile &) const = default;
    };

    explicit TRenduPdf(QObject *parent = nullptr);
    ~TRenduPdf() override;

    // Learns the pages (OuverturePdf.h, a window given shows the wait), then opens the file
    // on the rendering thread. Returns an empty text or the French reason.
    QString Ouvrir(const QString &chemin, QWidget *fenetre = nullptr);
    int NombrePages() const { return int(FTailles.size()); }
    // Page size in points.
    QSizeF TaillePage(int page) const { return FTailles.value(page); }

    static int NiveauPour(double pixelsParPoint);
    static double Echelle(int niveau);
    // The whole page rendered at a level, in pixels (whole pixels: a little more than
    // Echelle(niveau) per point), and the pixels per point it really has on each axis: the
    // tiles are placed with these, so that what is drawn is where clicks land.
    static QSize TaillePleine(const QSizeF &page, int niveau);
    static QSizeF PixelsParPoint(const QSizeF &page, int niveau);

    // The tile when it is in the cache; otherwise null, and it is asked for.
    QImage Tuile(const CleTuile &cle);
    // The overview of a page (about 1,000 pixels wide), null until rendered.
    QImage Apercu(int page);
    // Forgets the requests not yet started: the view moved on.
    void AbandonnerDemandes();

signals:
    void TuilePrete();
    void demander(TRenduPdf::CleTuile cle, int generation);
    void demanderApercu(int page, int generation);

private:
    void recevoir(TRenduPdf::CleTuile cle, const QImage &image);
    void recevoirApercu(int page, const QImage &image);

    QThread FFil;
    class Travailleur;
    Travailleur *FTravailleur = nullptr;
    QList<QSizeF> FTailles;
    QCache<quint64, QImage> FCache;
    QHash<int, QImage> FApercus;
    QSet<quint64> FEnCours;
    QSet<int> FApercusEnCours;
    std::shared_ptr<std::atomic<int>> FGeneration;
};

Q_DECLARE_METATYPE(TRenduPdf::CleTuile)
