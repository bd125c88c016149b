#include <QtTest>

#include "LancementCli.h"

#include <QProcess>
#include <QTemporaryDir>

class TestResave : public QObject
{
    Q_OBJECT
private:
private slots:
    void memesOctets()
    {
        QTemporaryDir dir;
        const QString entree = QStringLiteral(QUANTELIO_FIXTURES "/document/exemple.ql2");
        const QString sortie = dir.filePath(QStringLiteral("copie.ql2"));
        const ResultatCli r = LancerCli({QStringLiteral("--locale"), QStringLiteral("fr_FR"), QStringLiteral("resave"), entree, sortie});
        QCOMPARE(r.code, 0);
        QVERIFY(r.sortie.isEmpty());
        QCOMPARE(LireFichier(sortie), LireFichier(entree));
    }

    void echecs_data()
    {
        QTest::addColumn<QByteArray>("contenu"); // empty: no input file at all
        QTest::addColumn<bool>("sortieImpossible");
        QTest::addColumn<QString>("debutMessage");
        QTest::newRow("ligne vide") << QByteArray("04A\r\n0500000000000100003MurCuisine\r\n\r\n") << false
                                    << QStringLiteral("erreur : Le fichier « entree.ql2 » est endommagé : Ligne 3 : ");
        QTest::newRow("parametre orphelin") << QByteArray("01CGV\r\n06    L    m00008Longueur3,5\r\n") << false
                                            << QStringLiteral("erreur : Le fichier « entree.ql2 » est endommagé : Ligne 2 : Argument hors limites");
        QTest::newRow("fichier absent") << QByteArray() << false << QStringLiteral("erreur : Fichier  ");
        QTest::newRow("sortie impossible") << QByteArray("04A\r\n") << true
                                           << QStringLiteral("erreur : Impossible d'enregistrer le fichier");
    }
    void echecs()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, sortieImpossible);
        QFETCH(QString, debutMessage);
        QTemporaryDir dir;
        const QString entree = dir.filePath(QStringLiteral("entree.ql2"));
        if (!contenu.isEmpty()) {
            QFile f(entree);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        const QString sortie = sortieImpossible ? entree + QStringLiteral("/sous/sortie.ql2")
                                                : dir.filePath(QStringLiteral("sortie.ql2"));
        const ResultatCli r = LancerCli({QStringLiteral("resave"), entree, sortie});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.erreur.startsWith(debutMessage), qPrintable(r.erreur));
        QVERIFY(!QFileInfo::exists(sortie));
    }

    void usage()
    {
        const ResultatCli r = LancerCli({QStringLiteral("resave"), QStringLiteral("seul.ql2")});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.erreur.contains(QStringLiteral("erreur : usage")), qPrintable(r.erreur));
    }
};

QTEST_GUILESS_MAIN(TestResave)
#include "tst_resave.moc"
