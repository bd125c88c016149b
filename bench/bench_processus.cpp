// Whole runs of the command-line companion on generated projects: `compute --json`
// beside a program that only reads and splits the same file (processor time of the child,
// shown as the time), and its peak memory beside the file's size. The projects are written
// by a child run of this program, so that its own memory stays small.
#include "GenerateurProjet.h"
#include "Processus.h"
#include "RapportLimites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

QTemporaryDir &dossier()
{
    static QTemporaryDir dir;
    return dir;
}

const QString &fichier(int nbMinutes)
{
    static std::map<int, QString> chemins;
    auto it = chemins.find(nbMinutes);
    if (it == chemins.end()) {
        ExecuterProgramme(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--generer"), dossier().path(), QString::number(nbMinutes)});
        it = chemins.emplace(nbMinutes, QDir(dossier().path()).filePath(QStringLiteral("projet_%1.ql2").arg(nbMinutes))).first;
    }
    return it->second;
}

void executer(benchmark::State &state, const QString &programme, const QStringList &arguments)
{
    const QString &chemin = fichier(int(state.range(0)));
    double secondes = 0.0;
    qint64 memoire = 0;
    for (auto _ : state) {
        const CoutProcessus c = ExecuterProgramme(programme, QStringList(arguments) << chemin);
        if (c.statut != 0) {
            state.SkipWithError("le programme a échoué");
            return;
        }
        // Processor time of the child: wall time on a shared machine mostly measures the others.
        state.SetIterationTime(c.cpu);
        secondes += c.secondes;
        memoire = std::max(memoire, c.memoireMax);
    }
    state.counters["reel_s"] = secondes / double(state.iterations());
    state.counters["memoire_max"] = double(memoire);
    state.counters["taille_fichier"] = double(QFileInfo(chemin).size());
}

void LectureSeule(benchmark::State &state)
{
    executer(state, QStringLiteral(QUANTELIO_LECTURE_SEULE), {});
}

void ComputeJson(benchmark::State &state)
{
    executer(state, QStringLiteral(QUANTELIO_CLI), {QStringLiteral("--locale"), QStringLiteral("fr_FR"),
                                                   QStringLiteral("compute"), QStringLiteral("--json")});
}

} // namespace

BENCHMARK(LectureSeule)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeJson)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (argc == 4 && std::strcmp(argv[1], "--generer") == 0) {
        GenererProjet(std::atoi(argv[3]), QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    std::vector<LimiteRatio> limites;
    for (const char *n : {"1000", "10000", "100000"}) {
        const std::string s = n;
        limites.push_back({"compute --json, processus entier, " + s + " minutes / lecture seule",
                           {"ComputeJson/" + s + "/manual_time", ""}, {"LectureSeule/" + s + "/manual_time", ""}, 6.0});
    }
    // A process's own libraries outweigh a small file: memory is judged on the large one.
    limites.push_back({"mémoire maximale de compute, 100000 minutes / taille du fichier",
                       {"ComputeJson/100000/manual_time", "memoire_max"},
                       {"ComputeJson/100000/manual_time", "taille_fichier"}, 5.0});
    return LancerBancs(argc, argv, std::move(limites));
}
