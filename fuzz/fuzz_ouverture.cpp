// Opening a plan: any bytes, read as a picture in this program and as a PDF by quantelio2-pdf,
// are shown or refused with a French reason, within the time limit and without a memory flood
// (run with -rss_limit_mb: a small file that announces a huge picture must stay small here).
#include "plans/vue/ImagePlan.h"
#include "plans/vue/OuverturePdf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void defaut(const char *quoi, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz_ouverture : %s %s\n", quoi, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    TImagePlan::PermettreGrandesImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dossier(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                     ? QStringLiteral("/dev/shm/fuzz_ouverture-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/fuzz_ouverture-XXXXXX"));
    const bool pdf = size >= 4 && std::memcmp(data, "%PDF", 4) == 0;
    const QString chemin = dossier.filePath(pdf ? QStringLiteral("plan.pdf") : QStringLiteral("plan.png"));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            defaut("dossier temporaire inutilisable");
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    if (pdf) {
        // The helper program is stopped after two seconds: the run goes on.
        const TPagesPdf pages = TPagesPdf::Lire(chemin, 2000);
        if (pages.Erreur.isEmpty() == pages.Tailles.isEmpty())
            defaut("pages et erreur à la fois, ou ni l'un ni l'autre");
        return 0;
    }
    const TImagePlan image = TImagePlan::Charger(chemin);
    if (image.Image.isNull() == image.Erreur.isEmpty())
        defaut("image et erreur à la fois, ou ni l'une ni l'autre");
    if (!image.Image.isNull() && qint64(image.Image.width()) * image.Image.height() > TImagePlan::MaxPixels)
        defaut("image plus grande que la limite");
    return 0;
}
