// Filling the report tables from a computed project and laying out its long measured report.
#include "GenerateurProjet.h"

#include "document/ClassesToisage.h"
#include "reports/PreparationEtat.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <map>

namespace {

// One computed project per size, shared by the benchmarks.
TToisage &projet(int nbMinutes)
{
    static std::map<int, std::unique_ptr<TToisage>> projets;
    auto it = projets.find(nbMinutes);
    if (it == projets.end()) {
        auto doc = ConstruireProjet(nbMinutes);
        QStringList anomalies;
        doc->CalculerToisage(anomalies, false);
        doc->CalculerTotalGeneral();
        it = projets.emplace(nbMinutes, std::move(doc)).first;
    }
    return *it->second;
}

const QString &dossierEtats()
{
    static QTemporaryDir dir;
    static const bool installe = (InstallerEtatsParDefaut(dir.path()), true);
    Q_UNUSED(installe);
    static const QString chemin = dir.path();
    return chemin;
}

void RemplirTables(benchmark::State &state)
{
    const TToisage &doc = projet(int(state.range(0)));
    TablesResultat tables;
    for (auto _ : state) {
        tables.charger(doc);
        benchmark::DoNotOptimize(tables.CdsDecompte.data());
    }
    const double lignes = double(tables.CdsRubPrest.size() + tables.CdsPrest.size() + tables.CdsDecompte.size());
    state.counters["lignes"] = lignes;
    state.counters["s/ligne"] = benchmark::Counter(lignes * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void MiseEnPage(benchmark::State &state)
{
    const TToisage &doc = projet(int(state.range(0)));
    TPreparationEtat p(doc);
    p.ChargerModele(QDir(dossierEtats()).filePath(QStringLiteral("ResultatMetre.Fr3")));
    p.ChargerDataResultatToisage();
    p.ChargerEnteteEntreprise();
    p.ChargerEnteteClient();
    p.ConfigEtat(InterrupteursEtat(), TexteTauxTVA(doc.TvaProjet()), QStringLiteral("Métré"), QStringLiteral("b.pdf"));
    size_t pages = 0;
    for (auto _ : state)
        pages = p.Preparer().pages.size();
    state.counters["pages"] = double(pages);
    state.counters["s/page"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(RemplirTables)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MiseEnPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
