// Plans: a generated 10-page A1 PDF plan. How long the first page takes to appear (open and
// overview), how long one sharp tile takes on the rendering thread, and how long the
// interface thread spends painting the view from cached tiles while zooming or panning.
#include "plans/vue/RenduPdf.h"
#include "plans/vue/VuePlan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace {

// An architect's sheet: a grid of rooms with walls, doors, dimension texts and hatching.
const QString &planA1()
{
    static QTemporaryDir dossier;
    static const QString chemin = dossier.filePath(QStringLiteral("plan-A1.pdf"));
    static const bool ecrit = [] {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A1));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);
        QPainter p(&pdf);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSizeF(6);
        p.setFont(police);
        const QSizeF page = QPageSize(QPageSize::A1).size(QPageSize::Point);
        for (int n = 0; n < 10; ++n) {
            if (n > 0)
                pdf.newPage();
            for (double y = 40; y + 120 < page.height(); y += 120)
                for (double x = 40; x + 160 < page.width(); x += 160) {
                    p.setPen(QPen(Qt::black, 3));
                    p.drawRect(QRectF(x, y, 150, 110));
                    p.setPen(QPen(Qt::black, 0.3));
                    for (double h = 5; h < 110; h += 6)
                        p.drawLine(QPointF(x + 2, y + h), QPointF(x + 40, y + h + 20));
                    p.drawArc(QRectF(x + 60, y + 90, 40, 40), 0, 90 * 16);
                    p.drawText(QPointF(x + 50, y + 60), QStringLiteral("Pièce %1 – 12,45 m²").arg(int(x + y)));
                    p.drawText(QPointF(x + 60, y - 4), QStringLiteral("5,30"));
                }
        }
        return p.end();
    }();
    Q_UNUSED(ecrit);
    return chemin;
}

void attendre(TRenduPdf &rendu, const std::function<bool()> &pret)
{
    QEventLoop boucle;
    QObject::connect(&rendu, &TRenduPdf::TuilePrete, &boucle, [&] {
        if (pret())
            boucle.quit();
    });
    QTimer::singleShot(30000, &boucle, &QEventLoop::quit);
    if (!pret())
        boucle.exec();
}

// From nothing to the first page on screen: the file opened, its overview rendered.
void BM_PremierePage(benchmark::State &state)
{
    const QString chemin = planA1();
    for (auto _ : state) {
        TRenduPdf rendu;
        const QString erreur = rendu.Ouvrir(chemin);
        if (!erreur.isEmpty()) {
            state.SkipWithError("PDF illisible");
            return;
        }
        rendu.Apercu(0);
        attendre(rendu, [&rendu] { return !rendu.Apercu(0).isNull(); });
        benchmark::DoNotOptimize(rendu.NombrePages());
    }
    state.counters["pages"] = 10;
}
BENCHMARK(BM_PremierePage)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 512 × 512 tile at the zoom given in pixels per point ×100, each time a different one.
void BM_Tuile(benchmark::State &state)
{
    QPdfDocument document;
    document.load(planA1());
    const double echelle = TRenduPdf::Echelle(TRenduPdf::NiveauPour(state.range(0) / 100.0));
    const QSizeF page = document.pagePointSize(0);
    const QSize pleine(int(std::ceil(page.width() * echelle)), int(std::ceil(page.height() * echelle)));
    const int colonnes = qMax(1, pleine.width() / TRenduPdf::TailleTuile);
    const int lignes = qMax(1, pleine.height() / TRenduPdf::TailleTuile);
    int n = 0;
    for (auto _ : state) {
        const int x = n % colonnes;
        const int y = (n / colonnes) % lignes;
        ++n;
        QPdfDocumentRenderOptions options;
        options.setScaledSize(pleine);
        options.setScaledClipRect(QRect(x * TRenduPdf::TailleTuile, y * TRenduPdf::TailleTuile, TRenduPdf::TailleTuile,
                                        TRenduPdf::TailleTuile));
        benchmark::DoNotOptimize(document.render(n % 10, QSize(TRenduPdf::TailleTuile, TRenduPdf::TailleTuile), options));
    }
}
BENCHMARK(BM_Tuile)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// One paint of a 1400 × 900 view on the interface thread, its tiles already cached: what a
// step of zoom or pan costs there.
void BM_PeintureVue(benchmark::State &state)
{
    TRenduPdf rendu;
    rendu.Ouvrir(planA1());
    TPagePlan page;
    TVuePlan vue;
    vue.resize(1400, 900);
    vue.MontrerPdf(&rendu, 0, &page);
    vue.DefinirVue(state.range(0) / 100.0, QPointF(-200, -200));
    QImage cible(vue.size(), QImage::Format_ARGB32_Premultiplied);
    // First paint asks for the tiles; wait until they are all there.
    QElapsedTimer attente;
    attente.start();
    for (;;) {
        vue.render(&cible);
        QEventLoop boucle;
        QTimer::singleShot(50, &boucle, &QEventLoop::quit);
        boucle.exec();
        if (attente.elapsed() > 20000)
            break;
        QImage essai(vue.size(), QImage::Format_ARGB32_Premultiplied);
        // Settled when two paints in a row draw the same picture.
        vue.render(&essai);
        vue.render(&cible);
        if (essai == cible)
            break;
    }
    for (auto _ : state)
        vue.render(&cible);
}
BENCHMARK(BM_PeintureVue)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
