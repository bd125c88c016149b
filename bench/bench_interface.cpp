// How long the main window keeps its event loop busy, on the offscreen platform: opening a
// generated project, then showing its results tab. A timer beats every few milliseconds; the
// longest gap between two beats is the longest time nothing else could have been handled.
#include "GenerateurProjet.h"
#include "RapportLimites.h"

#include "shell/UFormDm.h"
#include "shell/UMainQL2.h"
#include "shell/UMessageDialogue.h"
#include "shell/UOngletResultat.h"
#include "shell/UOngletSaisie.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// A workspace of its own: documents folder with its subfolders, and a program folder.
struct Espace
{
    QTemporaryDir racine;
    Espace()
    {
        QDir(racine.path()).mkpath(QStringLiteral("Programme/Styles"));
        for (const char *d : {"Dossiers/Modeles", "Dossiers/Metres", "Dossiers/Exportations", "Etats", "Secours"})
            QDir(racine.path()).mkpath(QStringLiteral("Documents/Quantelio 2/") + QLatin1String(d));
    }
    QString documents() const { return racine.filePath(QStringLiteral("Documents")); }
    QString programme() const { return racine.filePath(QStringLiteral("Programme")); }
};

// Runs `action` from the event loop, then lets the loop run until it has been free for
// `calme` ms; returns the longest time between two beats of a 2 ms timer, in seconds.
double plusLongBlocage(const std::function<void()> &action, int calme = 400)
{
    constexpr int Battement = 2;
    QElapsedTimer horloge;
    horloge.start();
    qint64 precedent = 0;
    qint64 plusLong = 0;
    qint64 dernierLong = 0;
    QEventLoop boucle;
    QTimer battement;
    battement.setTimerType(Qt::PreciseTimer);
    battement.setInterval(Battement);
    QObject::connect(&battement, &QTimer::timeout, &boucle, [&] {
        const qint64 maintenant = horloge.nsecsElapsed();
        const qint64 ecart = maintenant - precedent;
        precedent = maintenant;
        plusLong = std::max(plusLong, ecart);
        if (ecart > qint64(Battement + 20) * 1000000)
            dernierLong = maintenant;
        if (maintenant - dernierLong > qint64(calme) * 1000000)
            boucle.quit();
    });
    QTimer::singleShot(0, &boucle, [&] {
        precedent = horloge.nsecsElapsed();
        dernierLong = precedent;
        battement.start();
        action();
    });
    boucle.exec();
    return double(plusLong) / 1e9;
}

struct Fenetre
{
    Espace espace;
    TFormDM dm;
    TFormMain2 w{&dm};
    Fenetre()
    {
        dm.FormCreate(espace.documents(), espace.programme());
        w.FormShow();
    }
};

void OuvrirProjet(benchmark::State &state)
{
    const QString chemin = ProjetGenere(int(state.range(0)));
    double pire = 0.0;
    for (auto _ : state) {
        Fenetre f;
        const double t = plusLongBlocage([&] { f.w.OuvrirFichier(chemin); });
        state.SetIterationTime(t);
        pire = std::max(pire, t);
    }
    state.counters["pire_s"] = pire;
    state.counters["limite_s"] = 0.300;
}

// The first showing of the results of a project just opened: it computes the project.
void AfficherResultats(benchmark::State &state)
{
    const QString chemin = ProjetGenere(int(state.range(0)));
    double pire = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Fenetre f;
        f.w.OuvrirFichier(chemin);
        QApplication::processEvents();
        state.ResumeTiming();
        const double t = plusLongBlocage([&] { f.w.TabControl->setCurrentWidget(f.w.TabResultat); });
        state.SetIterationTime(t);
        pire = std::max(pire, t);
    }
    state.counters["pire_s"] = pire;
    state.counters["limite_s"] = 0.100;
}

// Back to the results after a look at the entry tab, nothing changed.
void RevenirAuxResultats(benchmark::State &state)
{
    const QString chemin = ProjetGenere(int(state.range(0)));
    Fenetre f;
    f.w.OuvrirFichier(chemin);
    f.w.TabControl->setCurrentWidget(f.w.TabResultat);
    QApplication::processEvents();
    double pire = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        f.w.TabControl->setCurrentWidget(f.w.TabSaisie);
        QApplication::processEvents();
        state.ResumeTiming();
        const double t = plusLongBlocage([&] { f.w.TabControl->setCurrentWidget(f.w.TabResultat); });
        state.SetIterationTime(t);
        pire = std::max(pire, t);
    }
    state.counters["pire_s"] = pire;
    state.counters["limite_s"] = 0.100;
}

} // namespace

BENCHMARK(OuvrirProjet)->Arg(1000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AfficherResultats)->Arg(1000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RevenirAuxResultats)->Arg(1000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // No message may wait for a user: each is answered "Annuler".
    TFormDialogue::DefinirRepondeur([](TFormDialogue &) { return int(MrAnnuler); });
    std::vector<LimiteRatio> limites;
    limites.push_back({"ouverture d'un projet de 100000 minutes, plus long blocage / 300 ms",
                       {"OuvrirProjet/100000/iterations:3/manual_time", "pire_s"},
                       {"OuvrirProjet/100000/iterations:3/manual_time", "limite_s"}, 1.0});
    limites.push_back({"onglet Résultat de 100000 minutes, premier affichage, plus long blocage / 100 ms",
                       {"AfficherResultats/100000/iterations:3/manual_time", "pire_s"},
                       {"AfficherResultats/100000/iterations:3/manual_time", "limite_s"}, 1.0});
    limites.push_back({"onglet Résultat de 100000 minutes, retour sans changement, plus long blocage / 100 ms",
                       {"RevenirAuxResultats/100000/iterations:3/manual_time", "pire_s"},
                       {"RevenirAuxResultats/100000/iterations:3/manual_time", "limite_s"}, 1.0});
    return LancerBancs(argc, argv, std::move(limites));
}
