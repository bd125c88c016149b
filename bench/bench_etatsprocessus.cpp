// Whole runs of `quantelio2-cli report` on generated projects, beside bare programs doing the
// floor of the same work: a QPdfWriter drawing as many pages and text lines (etat_pdf_nu; for the
// one-page margin report, after reading and computing the project), a plain writer of as many
// CSV rows from the same project read and computed (etat_csv_nu). Processor time of the child is
// the time; its peak memory is a counter. The pages and lines of each report are counted once,
// laid out in this process, before any timing. Memory: the report's peak beside the bare
// QPdfWriter's, and beside that of the plain CSV writer, which holds the same project in memory.
#include "ProcessusBancs.h"
#include "RapportLimites.h"

#include "document/ChargementToisage.h"
#include "document/ClassesToisage.h"
#include "reports/PreparationEtat.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <map>

namespace {

QTemporaryDir &dossier()
{
    static QTemporaryDir dir;
    return dir;
}

const QString &fichier(int nbMinutes)
{
    return ProjetEcritParUnEnfant(nbMinutes);
}

const QString &dossierEtats()
{
    static const QString chemin = [] {
        const QString d = QDir(dossier().path()).filePath(QStringLiteral("Etats"));
        InstallerEtatsParDefaut(d);
        return d;
    }();
    return chemin;
}

struct Volume
{
    int pages = 0;
    int lignesParPage = 0;  // text lines, on average
};

// Pages and text lines of a report of the project, as the command line lays it out.
Volume volume(int nbMinutes, bool marge)
{
    static std::map<std::pair<int, bool>, Volume> volumes;
    const auto cle = std::make_pair(nbMinutes, marge);
    auto it = volumes.find(cle);
    if (it == volumes.end()) {
        TToisage doc(fichier(nbMinutes));
        ChargerToisage(doc);
        QStringList controle;
        doc.CalculerToisage(controle, false);
        doc.CalculerTotalGeneral();
        TPreparationEtat p(doc);
        if (marge)
            ChargerEtatMarge(p, dossierEtats());
        else
            ChargerEtatMetre(p, dossierEtats(), InterrupteursEtat(), QStringLiteral("Métré"), QStringLiteral("projet.pdf"));
        qint64 lignes = 0;
        const int pages = DeroulerEtat(p.Modele, p.Source(), [&](const PagePreparee &page) {
            for (const ElementPrepare &e : page.elements)
                if (e.type == TypeElement::Texte && !e.masque)
                    for (const QString &l : e.lignes)
                        lignes += l.isEmpty() ? 0 : 1;
        });
        it = volumes.emplace(cle, Volume{pages, int(lignes / std::max(1, pages))}).first;
    }
    return it->second;
}

QString sortie(const char *nom)
{
    return QDir(dossier().path()).filePath(QString::fromLatin1(nom));
}

QStringList report(int nbMinutes, const char *nomSortie)
{
    return {QStringLiteral("--locale"), QStringLiteral("fr_FR"), QStringLiteral("report"), fichier(nbMinutes),
            sortie(nomSortie), QStringLiteral("--etats"), dossierEtats()};
}

void EtatPdf(benchmark::State &state)
{
    MesurerProgramme(state, QStringLiteral(QUANTELIO_CLI), report(int(state.range(0)), "metre.pdf"));
    state.counters["pages"] = volume(int(state.range(0)), false).pages;
}

void MargePdf(benchmark::State &state)
{
    MesurerProgramme(state, QStringLiteral(QUANTELIO_CLI), report(int(state.range(0)), "marge.pdf") << QStringLiteral("--marge"));
    state.counters["pages"] = volume(int(state.range(0)), true).pages;
}

void pdfNu(benchmark::State &state, bool marge)
{
    const Volume v = volume(int(state.range(0)), marge);
    QStringList arguments{sortie("nu.pdf"), QString::number(v.pages), QString::number(v.lignesParPage)};
    if (marge)
        arguments << fichier(int(state.range(0)));
    MesurerProgramme(state, QStringLiteral(QUANTELIO_ETAT_PDF_NU), arguments);
    state.counters["pages"] = v.pages;
    state.counters["lignes/page"] = v.lignesParPage;
}

void PdfNu(benchmark::State &state)
{
    pdfNu(state, false);
}

void PdfNuMarge(benchmark::State &state)
{
    pdfNu(state, true);
}

void EtatCsv(benchmark::State &state)
{
    MesurerProgramme(state, QStringLiteral(QUANTELIO_CLI), report(int(state.range(0)), "metre.csv"));
}

void CsvNu(benchmark::State &state)
{
    MesurerProgramme(state, QStringLiteral(QUANTELIO_ETAT_CSV_NU), {fichier(int(state.range(0))), sortie("nu.csv")});
}

} // namespace

BENCHMARK(EtatPdf)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PdfNu)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MargePdf)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PdfNuMarge)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EtatCsv)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvNu)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (EcrireProjetSiDemande(argc, argv))
        return 0;
    std::vector<LimiteRatio> limites;
    const auto paire = [&](const std::string &libelle, const std::string &mesure, const std::string &reference,
                           const std::string &compteur, double limite) {
        limites.push_back({libelle, {mesure + "/manual_time", compteur}, {reference + "/manual_time", compteur}, limite});
    };
    paire("état métré PDF, 100000 minutes / QPdfWriter nu", "EtatPdf/100000/iterations:1", "PdfNu/100000/iterations:1", "", 1.5);
    paire("  sa mémoire maximale / celle du QPdfWriter nu", "EtatPdf/100000/iterations:1", "PdfNu/100000/iterations:1",
          "memoire_max", 3.0);
    paire("  sa mémoire maximale / celle de l'écriture simple du CSV", "EtatPdf/100000/iterations:1",
          "CsvNu/100000/iterations:1", "memoire_max", 1.5);
    paire("état de marge PDF, 100000 minutes / lecture + QPdfWriter nu", "MargePdf/100000/iterations:1",
          "PdfNuMarge/100000/iterations:1", "", 1.5);
    paire("  sa mémoire maximale / celle de lecture + QPdfWriter nu", "MargePdf/100000/iterations:1",
          "PdfNuMarge/100000/iterations:1", "memoire_max", 3.0);
    paire("CSV de l'état métré, 100000 minutes / écriture simple", "EtatCsv/100000/iterations:1",
          "CsvNu/100000/iterations:1", "", 3.0);
    paire("CSV de l'état métré, 10000 minutes / écriture simple", "EtatCsv/10000/iterations:1", "CsvNu/10000/iterations:1",
          "", 3.0);
    return LancerBancs(argc, argv, std::move(limites));
}
