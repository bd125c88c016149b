#include "ImagePlan.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <cmath>

namespace {

// Qt's reasons are in English and often say nothing (« Unknown error »): the user reads ours.
QString raison(const QImageReader &lecteur)
{
    switch (lecteur.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("fichier introuvable");
    case QImageReader::DeviceError:
        return QStringLiteral("le fichier ne peut pas être ouvert");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("format d'image non pris en charge");
    default:
        return QStringLiteral("fichier endommagé ou incomplet");
    }
}

} // namespace

TImagePlan TImagePlan::Charger(const QString &chemin)
{
    TImagePlan plan;
    if (!QFileInfo::exists(chemin)) {
        plan.Erreur = QStringLiteral("le fichier est introuvable");
        return plan;
    }
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty()) {
        plan.Erreur = QStringLiteral("l'image ne peut pas être lue (%1)").arg(raison(lecteur));
        return plan;
    }
    const qint64 pixels = qint64(taille.width()) * taille.height();
    const QLocale locale;
    if (pixels > MaxPixelsLisibles) {
        plan.Erreur = QStringLiteral("l'image est trop grande (%1 mégapixels)").arg(locale.toString(double(pixels) / 1e6, 'f', 0));
        return plan;
    }
    // Only JPEG decodes straight to a smaller size; the other readers (PNG's among them, which
    // still says it scales) decode the whole picture first.
    const bool reduitEnLisant = lecteur.format() == "jpeg" || lecteur.format() == "jpg";
    if (pixels > MaxPixelsSansReduction && !reduitEnLisant) {
        plan.Erreur = QStringLiteral("l'image est trop grande (%1 mégapixels) pour être lue dans ce format ; "
                                     "enregistrez-la en JPEG ou réduisez-la")
                          .arg(locale.toString(double(pixels) / 1e6, 'f', 0));
        return plan;
    }
    plan.TailleOriginale = taille;
    if (pixels > MaxPixels) {
        const double facteur = std::sqrt(double(MaxPixels) / double(pixels));
        lecteur.setScaledSize(QSize(qMax(1, int(taille.width() * facteur)), qMax(1, int(taille.height() * facteur))));
        plan.Avertissement = QStringLiteral("L'image fait %1 mégapixels : elle est réduite à 100 mégapixels pour l'affichage. "
                                            "Les mesures restent exactes.")
                                 .arg(locale.toString(double(pixels) / 1e6, 'f', 0));
    }
    plan.Image = lecteur.read();
    if (plan.Image.isNull()) {
        // A huge picture may also fail for want of memory, which the reader cannot tell apart.
        plan.Erreur = pixels > MaxPixels
                          ? QStringLiteral("l'image de %1 mégapixels ne peut pas être lue (fichier endommagé ou incomplet, "
                                           "ou mémoire insuffisante)")
                                .arg(locale.toString(double(pixels) / 1e6, 'f', 0))
                          : QStringLiteral("l'image ne peut pas être lue (%1)").arg(raison(lecteur));
        plan.Avertissement.clear();
    }
    return plan;
}

void TImagePlan::PermettreGrandesImages()
{
    // Only formats that reduce while decoding go past MaxPixelsSansReduction, and they then
    // allocate the reduced picture only.
    if (QImageReader::allocationLimit() != LimiteAllocationMo)
        QImageReader::setAllocationLimit(LimiteAllocationMo);
}
