// Reading and writing large project files, beside a plain read + decode + line split of
// the same file (the floor any reader pays).
#include "GenerateurProjet.h"

#include "common/FichierTexte.h"
#include "document/ClassesToisage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <map>

namespace {

QTemporaryDir &dossier()
{
    static QTemporaryDir dir;
    return dir;
}

// One generated file per size, shared by the benchmarks.
const QString &fichier(int nbMinutes)
{
    static std::map<int, QString> chemins;
    auto it = chemins.find(nbMinutes);
    if (it == chemins.end())
        it = chemins.emplace(nbMinutes, GenererProjet(nbMinutes, dossier().path())).first;
    return it->second;
}

qint64 nombreDeLignes(const QString &chemin)
{
    TEncodageTexte e;
    return DecouperLignes(DecoderTexte(LireFichier(chemin), e)).size();
}

void compteurs(benchmark::State &state, qint64 lignes)
{
    state.counters["lignes"] = double(lignes);
    // Shown with an SI prefix: "150n" is 150 ns per line.
    state.counters["s/ligne"] = benchmark::Counter(double(lignes) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lignes/s"] = benchmark::Counter(double(lignes) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

void LectureBrute(benchmark::State &state)
{
    const QString &chemin = fichier(int(state.range(0)));
    qint64 lignes = 0;
    for (auto _ : state) {
        TEncodageTexte e;
        const QStringList l = DecouperLignes(DecoderTexte(LireFichier(chemin), e));
        lignes = l.size();
        benchmark::DoNotOptimize(l.constData());
    }
    compteurs(state, lignes);
}

void Charger(benchmark::State &state)
{
    const QString &chemin = fichier(int(state.range(0)));
    TToisage doc;
    for (auto _ : state) {
        doc.Vider();
        doc.setChemin(chemin);
        doc.Charger();
        benchmark::DoNotOptimize(doc.ListRubMin.Count());
    }
    compteurs(state, nombreDeLignes(chemin));
}

void Sauver(benchmark::State &state)
{
    const QString &chemin = fichier(int(state.range(0)));
    TToisage doc;
    doc.Vider();
    doc.setChemin(chemin);
    doc.Charger();
    doc.setChemin(dossier().filePath(QStringLiteral("copie.ql2")));
    for (auto _ : state)
        doc.Sauver();
    compteurs(state, nombreDeLignes(chemin));
}

} // namespace

BENCHMARK(LectureBrute)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Charger)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Sauver)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
