#include "common/Currency.h"
#include "common/ListeObjets.h"

#include <QtTest>

class TestCurrency : public QObject
{
    Q_OBJECT
private slots:
    void arrondi_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<qint64>("brut");
        QTest::newRow("entier") << 12.0 << qint64(120000);
        QTest::newRow("demi vers pair bas") << 0.00025 << qint64(2);
        QTest::newRow("demi vers pair haut") << 0.00035 << qint64(4);
        QTest::newRow("negatif") << -19.99 << qint64(-199900);
    }
    void arrondi()
    {
        QFETCH(double, valeur);
        QFETCH(qint64, brut);
        QCOMPARE(Currency::fromDouble(valeur).raw(), brut);
    }
    void listeHorsLimites()
    {
        TListeObjets<int> liste;
        liste.Emplace(3);
        QCOMPARE(*liste.at(0), 3);
        QVERIFY_THROWS_EXCEPTION(ErreurListe, liste.at(1));
        QVERIFY_THROWS_EXCEPTION(ErreurListe, liste.Delete(-1));
        try {
            liste.at(5);
        } catch (const ErreurListe &e) {
            QCOMPARE(e.message(), QStringLiteral("Argument hors limites"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
