// Whole runs of the command-line companion on generated projects: `compute --json`
// beside a program that only reads and splits the same file (processor time of the child,
// shown as the time), and its peak memory beside the file's size. The projects are written
// by a child run of this program, so that its own memory stays small.
#include "ProcessusBancs.h"
#include "RapportLimites.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

void executer(benchmark::State &state, const QString &programme, const QStringList &arguments)
{
    const QString &chemin = ProjetEcritParUnEnfant(int(state.range(0)));
    MesurerProgramme(state, programme, QStringList(arguments) << chemin);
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
    if (EcrireProjetSiDemande(argc, argv))
        return 0;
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
