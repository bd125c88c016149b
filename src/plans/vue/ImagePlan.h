#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture plan (PNG, JPEG, TIFF...) read for showing. Pictures over 100 megapixels are
// reduced to that size; the page units stay the pixels of the original picture.
struct TImagePlan
{
    static constexpr qint64 MaxPixels = 100'000'000;
    // Beyond this even the reduction is refused: reading it would take too much memory.
    static constexpr qint64 MaxPixelsLisibles = 600'000'000;
    // A format whose reader cannot reduce while decoding (all but JPEG) holds the whole picture
    // first, four bytes a pixel: past this it is refused instead (a small PNG of one colour
    // can announce 24 000 × 24 000 pixels).
    static constexpr qint64 MaxPixelsSansReduction = 150'000'000;
    // What the reader may allocate for one picture, in megabytes.
    static constexpr int LimiteAllocationMo = int(MaxPixelsSansReduction * 4 / (1024 * 1024)) + 64;

    QImage Image;
    QSize TailleOriginale;
    QString Erreur;        // French reason when unreadable; Image is then null
    QString Avertissement; // said to the user when the picture was reduced

    // Reads on any thread; touches nothing shared but Qt's allocation limit, which
    // PermettreGrandesImages sets beforehand on the interface thread.
    static TImagePlan Charger(const QString &chemin);
    static void PermettreGrandesImages();
};
