// A project whose total before tax fits but whose VAT and total with tax go beyond the range of an
// amount: every command shows the arithmetic fault and produces no figure and no document.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "LancementCli.h"

class TestDepassement : public QObject
{
    Q_OBJECT
private slots:
    void commandes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("calcul") << QStringList{QStringLiteral("compute")};
        QTest::newRow("calcul en JSON") << QStringList{QStringLiteral("compute"), QStringLiteral("--json")};
        QTest::newRow("état métré") << QStringList{QStringLiteral("report"), QStringLiteral("SORTIE/etat.pdf")};
        QTest::newRow("état métré sans total") << QStringList{QStringLiteral("report"), QStringLiteral("SORTIE/etat.pdf"),
                                                              QStringLiteral("--sans"), QStringLiteral("SwitchTotal")};
    }
    void commandes()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir sortie;
        for (QString &a : arguments)
            a.replace(QStringLiteral("SORTIE"), sortie.path());
        arguments.insert(1, QStringLiteral(QUANTELIO_FIXTURES "/formula/depassement.ql2"));
        const ResultatCli r = LancerCli(QStringList{QStringLiteral("--locale"), QStringLiteral("fr_FR")} + arguments);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.erreur.contains(QStringLiteral("faute : Dépassement de capacité")), qPrintable(r.erreur));
        QCOMPARE(r.sortie, QString());
        QVERIFY(QDir(sortie.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDepassement)
#include "tst_depassement.moc"
