#include <QProcess>
#include <QtTest>

#include "LancementCli.h"

namespace {

} // namespace

class TestEval : public QObject
{
    Q_OBJECT
private slots:
    void eval_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sortie");
        const QString fr = QStringLiteral("fr_FR");
        QTest::newRow("valeurs") << QStringList{QStringLiteral("--locale"), fr, QStringLiteral("eval"),
                                                QStringLiteral("2*pi"), QStringLiteral("2^-1"),
                                                QStringLiteral("2e3^2"), QStringLiteral("1-3")}
                                 << 0 << QStringLiteral("6.283185307179586\n0.5\n2000000\n-2\n");
        QTest::newRow("apres tirets") << QStringList{QStringLiteral("--locale"), fr, QStringLiteral("eval"),
                                                     QStringLiteral("--"), QStringLiteral("-2,5"),
                                                     QStringLiteral("--3")}
                                      << 0 << QStringLiteral("-2.5\n3\n");
        QTest::newRow("erreurs") << QStringList{QStringLiteral("--locale"), fr, QStringLiteral("eval"),
                                                QStringLiteral("1/0"), QStringLiteral("2*"), QStringLiteral("3")}
                                 << 1
                                 << QStringLiteral("erreur 100 : Division par zéro\n"
                                                   "erreur 8 : Symbole non permis en fin ou en début\n3\n");
        QTest::newRow("faute") << QStringList{QStringLiteral("--locale"), fr, QStringLiteral("eval"),
                                              QStringLiteral("exp(1000)")}
                               << 1 << QStringLiteral("faute : Dépassement de capacité : le résultat du calcul "
                                                      "est trop grand pour être représenté\n");
        QTest::newRow("locale point") << QStringList{QStringLiteral("--locale"), QStringLiteral("en_US"),
                                                     QStringLiteral("eval"), QStringLiteral("1.5"),
                                                     QStringLiteral("1,5")}
                                      << 1 << QStringLiteral("1.5\nerreur 5 : Format de nombre incorrect\n");
        QTest::newRow("sans expression") << QStringList{QStringLiteral("eval")} << 2 << QString();
        QTest::newRow("option inconnue") << QStringList{QStringLiteral("eval"), QStringLiteral("--x")}
                                         << 2 << QString();
    }
    void eval()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, sortie);
        const ResultatCli s = LancerCli(arguments);
        QCOMPARE(s.sortie, sortie);
        QCOMPARE(s.code, code);
    }
};

QTEST_GUILESS_MAIN(TestEval)
#include "tst_eval.moc"
