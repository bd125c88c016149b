// The command-line companion's invoice commands: facturx-verifier and factures [--verifier]. Exit
// statuses: 0 success, 1 rules failed or register altered, 2 bad usage or unreadable file.
#include "../cli/LancementCli.h"
#include "FacturesExemple.h"
#include "factures/EcritureCii.h"
#include "factures/RegistreFactures.h"
#include "factures/RenduFacture.h"

#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

} // namespace

class TestCommandesFactures : public QObject
{
    Q_OBJECT

private slots:
    void verifierFacturX_data();
    void verifierFacturX();
    void fichierIllisible();
    void registre();
};

void TestCommandesFactures::verifierFacturX_data()
{
    QTest::addColumn<bool>("facturX");
    QTest::addColumn<bool>("altere");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("conforme") << true << false << 0 << QStringLiteral("Factur-X conforme");
    QTest::newRow("total faux") << true << true << 1 << QStringLiteral("BR-CO-15 : ");
    QTest::newRow("PDF sans XML") << false << false << 1 << QStringLiteral("FX-PIECE-JOINTE : ");
}

void TestCommandesFactures::verifierFacturX()
{
    QFETCH(bool, facturX);
    QFETCH(bool, altere);
    QFETCH(int, code);
    QFETCH(QString, attendu);
    const TFacture f = TableFacturesExemple().at(3).second;
    const TTotauxFacture t = CalculerTotaux(f);
    QByteArray xml = EcrireCii(f, t);
    if (altere)
        xml.replace("<ram:DuePayableAmount>", "<ram:DuePayableAmount>1");
    if (altere)
        xml.replace("<ram:GrandTotalAmount>", "<ram:GrandTotalAmount>1");
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("facture.pdf"));
    QVERIFY(ecrire(chemin, facturX ? FabriquerFacturX(f, t, xml) : RendreFacturePdf(f, t)));
    const ResultatCli r = LancerCli({QStringLiteral("facturx-verifier"), chemin});
    QCOMPARE(r.code, code);
    QVERIFY2(r.sortie.contains(attendu), qPrintable(r.sortie + r.erreur));
}

void TestCommandesFactures::fichierIllisible()
{
    const ResultatCli r = LancerCli({QStringLiteral("facturx-verifier"), QStringLiteral("/nulle/part/facture.pdf")});
    QCOMPARE(r.code, 2);
    QVERIFY(r.erreur.startsWith(QStringLiteral("erreur : ")));
}

void TestCommandesFactures::registre()
{
    QTemporaryDir documents;
    const QString dossiers = documents.filePath(QStringLiteral("Quantelio 2/Dossiers"));
    QVERIFY(QDir().mkpath(dossiers));
    QCOMPARE(LancerCli({QStringLiteral("factures")}, documents.path()).sortie, QStringLiteral("Aucun document émis.\n"));

    const QString chemin = TRegistreFactures::CheminDansDossiers(dossiers);
    {
        TRegistreFactures r(chemin);
        const auto leger = [](const TFacture &, const TTotauxFacture &, const QByteArray &xml) { return xml; };
        for (int i = 0; i < 2; ++i) {
            TFacture f = TableFacturesExemple().at(i).second;
            r.Emettre(f, FormatNumeroParDefaut(), leger);
        }
    }
    ResultatCli liste = LancerCli({QStringLiteral("factures")}, documents.path());
    QCOMPARE(liste.code, 0);
    const QStringList lignes = liste.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 2);
    QVERIFY2(lignes.at(0).startsWith(QStringLiteral("F-2026-00001 | 02/03/2026 | acompte | M. et Mme Martin | TTC ")
                                     + TexteMontant(135802) + QStringLiteral(" | payé ") + TexteMontant(0)),
             qPrintable(lignes.at(0)));
    QVERIFY(lignes.at(1).startsWith(QStringLiteral("F-2026-00002 | 02/03/2026 | situation | ")));

    ResultatCli verification = LancerCli({QStringLiteral("factures"), QStringLiteral("--verifier")}, documents.path());
    QCOMPARE(verification.code, 0);
    QCOMPARE(verification.sortie, QStringLiteral("Registre intègre : 2 document(s), 0 paiement(s).\n"));

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alteration"));
        db.setDatabaseName(chemin);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER documents_sans_modification")));
        QVERIFY(q.exec(QStringLiteral("UPDATE documents SET total_ttc = total_ttc - 100 WHERE rang = 1")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alteration"));
    verification = LancerCli({QStringLiteral("factures"), QStringLiteral("--verifier")}, documents.path());
    QCOMPARE(verification.code, 1);
    QVERIFY2(verification.sortie.startsWith(QStringLiteral("Document F-2026-00001 (rang 1) : empreinte fausse")),
             qPrintable(verification.sortie));
    QCOMPARE(LancerCli({QStringLiteral("factures"), QStringLiteral("--tout")}, documents.path()).code, 2);
}

QTEST_MAIN(TestCommandesFactures)
#include "tst_commandes.moc"
