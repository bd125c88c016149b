#include "formula/EcritureNombre.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

class TestEcritureNombre : public QObject
{
    Q_OBJECT
private slots:
    void court_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("texte");
        QTest::newRow("entier") << -2.0 << QStringLiteral("-2");
        QTest::newRow("demi") << 0.5 << QStringLiteral("0.5");
        QTest::newRow("million") << 2000000.0 << QStringLiteral("2000000");
        QTest::newRow("deux pi") << 6.283185307179586 << QStringLiteral("6.283185307179586");
        QTest::newRow("somme inexacte") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
        QTest::newRow("petit") << 0.000001 << QStringLiteral("0.000001");
        QTest::newRow("plus petit") << 1e-7 << QStringLiteral("1e-7");
        QTest::newRow("grand") << 1e21 << QStringLiteral("1e+21");
        QTest::newRow("limite") << 1e20 << QStringLiteral("100000000000000000000");
        QTest::newRow("mantisse") << -1.5e300 << QStringLiteral("-1.5e+300");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("zero negatif") << -0.0 << QStringLiteral("-0");
        QTest::newRow("sous-normal") << std::numeric_limits<double>::denorm_min()
                                     << QStringLiteral("5e-324");
    }
    void court()
    {
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        QCOMPARE(TexteNombreCourt(valeur), texte);
    }

    // Every text reads back as the very same double.
    void allerRetour()
    {
        QRandomGenerator gen(7);
        for (int i = 0; i < 20000; ++i) {
            quint64 bits = gen.generate64();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v))
                continue;
            const QString texte = TexteNombreCourt(v);
            bool ok = false;
            const double relu = QLocale::c().toDouble(texte, &ok);
            QVERIFY2(ok, qPrintable(texte));
            QVERIFY2(std::memcmp(&relu, &v, sizeof v) == 0, qPrintable(texte));
        }
    }

    void montant_data()
    {
        QTest::addColumn<qint64>("brut");
        QTest::addColumn<QString>("texte");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0.0000");
        QTest::newRow("simple") << qint64(123400) << QStringLiteral("12.3400");
        QTest::newRow("negatif") << qint64(-5) << QStringLiteral("-0.0005");
        QTest::newRow("minimum") << std::numeric_limits<qint64>::min()
                                 << QStringLiteral("-922337203685477.5808");
    }
    void montant()
    {
        QFETCH(qint64, brut);
        QFETCH(QString, texte);
        QCOMPARE(TexteMontantBrut(brut), texte);
    }
};

QTEST_GUILESS_MAIN(TestEcritureNombre)
#include "tst_ecriturenombre.moc"
