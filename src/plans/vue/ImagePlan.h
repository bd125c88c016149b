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

    QImage Image;
    QSize TailleOriginale;
    QString Erreur;        // French reason when unreadable; Image is then null
    QString Avertissement; // said to the user when the picture was reduced

    // Reads on any thread; touches nothing shared but Qt's allocation limit, which
    // PermettreGrandesImages sets beforehand on the interface thread.
    static TImagePlan Charger(const QString &chemin);
    static void PermettreGrandesImages();
};
