#include "ProcessusBancs.h"

#include "GenerateurProjet.h"
#include "Processus.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

const QString &ProjetEcritParUnEnfant(int nbMinutes)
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

bool EcrireProjetSiDemande(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], "--generer") != 0)
        return false;
    GenererProjet(std::atoi(argv[3]), QString::fromLocal8Bit(argv[2]));
    return true;
}

void MesurerProgramme(benchmark::State &state, const QString &programme, const QStringList &arguments)
{
    double secondes = 0.0;
    qint64 memoire = 0;
    for (auto _ : state) {
        const CoutProcessus c = ExecuterProgramme(programme, arguments);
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
}
