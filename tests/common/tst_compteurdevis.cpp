// The workspace's devis counter: its format, and that no number is ever given twice, even to
// several windows asking at the same moment.
#include "common/CompteurDevis.h"
#include "common/Erreurs.h"

#include <QtTest>

#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

class TestCompteurDevis : public QObject
{
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("défaut") << FormatNumeroDevisParDefaut() << 1 << QStringLiteral("D-2026-0001");
        QTest::newRow("au-delà des chiffres") << FormatNumeroDevisParDefaut() << 12345 << QStringLiteral("D-2026-12345");
        QTest::newRow("deux chiffres") << QStringLiteral("DV<01>/<année>") << 7 << QStringLiteral("DV07/2026");
        QTest::newRow("sans place pour le numéro") << QStringLiteral("Devis ") << 3 << QStringLiteral("Devis 3");
    }
    void format()
    {
        QFETCH(QString, format);
        QFETCH(int, numero);
        QFETCH(QString, attendu);
        QCOMPARE(FormaterNumeroDevis(format, numero, QDate(2026, 12, 1)), attendu);
    }

    void suiteSansRepetition()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("CompteurDevis.txt"));
        QCOMPARE(ProchainCompteurDevis(fichier), 1);
        QCOMPARE(ProchainCompteurDevis(fichier), 2);
        QCOMPARE(ProchainCompteurDevis(fichier), 3);
    }

    // Windows are separate programs in practice; threads each with their own lock object ask
    // the same file at once the same way.
    void demandesSimultanees()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("CompteurDevis.txt"));
        constexpr int Fils = 6, Demandes = 20;
        std::vector<QList<int>> obtenus(Fils);
        std::vector<std::unique_ptr<QThread>> fils;
        for (int f = 0; f < Fils; ++f)
            fils.emplace_back(QThread::create([&, f] {
                for (int i = 0; i < Demandes; ++i)
                    obtenus[size_t(f)] << ProchainCompteurDevis(fichier);
            }));
        for (auto &t : fils)
            t->start();
        for (auto &t : fils)
            QVERIFY(t->wait(60000));
        QSet<int> tous;
        for (const QList<int> &l : obtenus)
            for (int n : l) {
                QVERIFY2(!tous.contains(n), qPrintable(QStringLiteral("%1 donné deux fois").arg(n)));
                tous.insert(n);
            }
        QCOMPARE(tous.size(), Fils * Demandes);
        QCOMPARE(ProchainCompteurDevis(fichier), Fils * Demandes + 1);
    }

    // A damaged counter stops rather than start again at 1 and repeat numbers.
    void compteurIllisible()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("CompteurDevis.txt"));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("douze\n");
        f.close();
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, ProchainCompteurDevis(fichier));
    }
};

QTEST_GUILESS_MAIN(TestCompteurDevis)
#include "tst_compteurdevis.moc"
