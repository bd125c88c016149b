// Invoices: the CII XML written and checked back for invoices of many lines, beside a plain
// walk of the same XML (the floor any reader pays); and issuing into the register beside a
// bare durable SQLite insert of the same bytes (the floor of a transaction synced to disk).
#include "RapportLimites.h"

#include "factures/EcritureCii.h"
#include "factures/LectureCii.h"
#include "factures/RegistreFactures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <QXmlStreamReader>

namespace {

TFacture facture(int lignes)
{
    TFacture f;
    f.type = TTypeFacture::Situation;
    f.numero = QStringLiteral("F-2026-00001");
    f.dateEmission = QDate(2026, 3, 2);
    f.vendeur.nom = QStringLiteral("Durand Peinture SARL");
    f.vendeur.adresse = {{QStringLiteral("12 rue des Lilas")}, QStringLiteral("69003"), QStringLiteral("Lyon")};
    f.vendeur.siren = QStringLiteral("732829320");
    f.vendeur.tvaIntracom = QStringLiteral("FR44732829320");
    f.acheteur.nom = QStringLiteral("Régie Immobilière du Rhône");
    f.acheteur.adresse = {{QStringLiteral("5 avenue Jean Jaurès")}, QStringLiteral("69007"), QStringLiteral("Lyon")};
    f.acheteur.siren = QStringLiteral("552100554");
    f.paiement.echeance = QDate(2026, 4, 1);
    f.paiement.tauxPenalites = QStringLiteral("trois fois le taux d'intérêt légal");
    const TauxCentiemes taux[] = {2000, 1000, 550};
    for (int i = 0; i < lignes; ++i) {
        TLigneFacture l;
        l.description = QStringLiteral("Peinture des murs, deux couches - pièce %1").arg(i + 1);
        l.quantite = {1000 + i, 2};
        l.unite = QStringLiteral("m²");
        l.prixUnitaireHT = 1850 + i % 100;
        l.tauxTVA = taux[i % 3];
        l.totalHT = ProduitArrondi(l.quantite.valeur, l.prixUnitaireHT, 100);
        f.lignes.append(l);
    }
    return f;
}

void parLigne(benchmark::State &state, int lignes)
{
    state.counters["s/ligne"] = benchmark::Counter(double(lignes) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EcritureXml(benchmark::State &state)
{
    const TFacture f = facture(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EcrireCii(f, CalculerTotaux(f)).size());
    parLigne(state, int(state.range(0)));
}

// The floor of reading: every token of the same XML, nothing kept.
void ParcoursXml(benchmark::State &state)
{
    const TFacture f = facture(int(state.range(0)));
    const QByteArray xml = EcrireCii(f, CalculerTotaux(f));
    for (auto _ : state) {
        QXmlStreamReader x(xml);
        qint64 n = 0;
        while (!x.atEnd())
            n += x.readNext();
        benchmark::DoNotOptimize(n);
    }
    parLigne(state, int(state.range(0)));
}

void VerificationXml(benchmark::State &state)
{
    const TFacture f = facture(int(state.range(0)));
    const QByteArray xml = EcrireCii(f, CalculerTotaux(f));
    for (auto _ : state)
        benchmark::DoNotOptimize(VerifierCii(xml).size());
    parLigne(state, int(state.range(0)));
}

// Issuing a 20-line invoice (a PDF stand-in of the XML's size): number, rules, XML, digests,
// one transaction synced to disk.
void Emission(benchmark::State &state)
{
    QTemporaryDir dossier;
    TRegistreFactures registre(TRegistreFactures::CheminDansDossiers(dossier.path()));
    const TFacture f = facture(20);
    const auto pdf = [](const TFacture &, const TTotauxFacture &, const QByteArray &xml) { return xml; };
    for (auto _ : state)
        benchmark::DoNotOptimize(registre.Emettre(f, FormatNumeroParDefaut(), pdf).rang);
}

// The floor: the same bytes inserted into a bare SQLite table, one synced transaction each.
void InsertionBrute(benchmark::State &state)
{
    QTemporaryDir dossier;
    const TFacture f = facture(20);
    const QByteArray xml = EcrireCii(f, CalculerTotaux(f));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("brute"));
        db.setDatabaseName(dossier.filePath(QStringLiteral("brute.sqlite")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        q.exec(QStringLiteral("CREATE TABLE t (rang INTEGER PRIMARY KEY, xml BLOB, pdf BLOB)"));
        for (auto _ : state) {
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO t (xml, pdf) VALUES (?, ?)"));
            q.addBindValue(xml);
            q.addBindValue(xml);
            q.exec();
            db.commit();
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("brute"));
}

} // namespace

BENCHMARK(EcritureXml)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParcoursXml)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(VerificationXml)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Emission)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(InsertionBrute)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<LimiteRatio> limites;
    for (const char *n : {"100", "10000"}) {
        const std::string s = n;
        limites.push_back({"Vérification du XML, " + s + " lignes / parcours du même XML",
                           {"VerificationXml/" + s, ""}, {"ParcoursXml/" + s, ""}, 3.0});
        limites.push_back({"Écriture du XML, " + s + " lignes / parcours du même XML",
                           {"EcritureXml/" + s, ""}, {"ParcoursXml/" + s, ""}, 2.0});
    }
    limites.push_back({"Émission d'une facture / insertion brute synchronisée", {"Emission/real_time", ""},
                       {"InsertionBrute/real_time", ""}, 3.0});
    return LancerBancs(argc, argv, std::move(limites));
}
