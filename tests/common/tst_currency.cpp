/*
 * Checks Currency, which holds an amount as a 64-bit count of ten-thousandths, and the list
 * TListeObjets. The rounding rows compare fromDouble against the raw count. Each bounds row wraps
 * one computation in a Calcul, so the data table can hold code; limites() runs it and sorts the
 * outcome into either an exact result or an overflow fault. A last test checks that out-of-range
 * list indexes raise ErreurListe.
 */
#include "common/Currency.h"
#include "common/Erreurs.h"
#include "common/ListeObjets.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using Calcul = std::function<qint64()>;
// Registers the std::function alias with the meta-type system, which QTest::addColumn and QFETCH
// need for a column of type Calcul.
Q_DECLARE_METATYPE(Calcul)

namespace {
constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();
// Builds an amount straight from its raw count, with no scaling, so the bounds rows can start at
// exactly Max or Min.
Currency brut(qint64 r) { return Currency::fromRaw(r); }
}

class TestCurrency : public QObject
{
    Q_OBJECT
private slots:
    void arrondi_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<qint64>("brut");
        // The raw count is the amount times 10000: 12.0 gives 120000, and -19.99 gives -199900.
        QTest::newRow("entier") << 12.0 << qint64(120000);
        // An exact half goes to the even neighbour: 0.00025 is 2.5 raw units and becomes 2, while
        // 0.00035 is 3.5 and becomes 4.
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
    // Every operation and conversion either gives the exact result or raises the arithmetic
    // fault: never a wrapped amount.
    void limites_data()
    {
        QTest::addColumn<Calcul>("calcul");
        QTest::addColumn<bool>("faute");
        QTest::addColumn<qint64>("attendu");
        const auto ligne = [](const char *nom, Calcul c, bool faute, qint64 attendu = 0) {
            QTest::newRow(nom) << c << faute << attendu;
        };
        ligne("addition au maximum", [] { return (brut(Max - 1) + brut(1)).raw(); }, false, Max);
        ligne("addition au-delà", [] { return (brut(Max) + brut(1)).raw(); }, true);
        ligne("addition négative au-delà", [] { return (brut(Min) + brut(-1)).raw(); }, true);
        ligne("soustraction au-delà", [] { return (brut(Min) - brut(1)).raw(); }, true);
        ligne("soustraction vers le haut", [] { return (brut(Max) - brut(-1)).raw(); }, true);
        ligne("opposé du minimum", [] { return (-brut(Min)).raw(); }, true);
        ligne("opposé", [] { return (-brut(Max)).raw(); }, false, -Max);
        // Max is odd, so twice (Max / 2 + 1) is Max + 1, one past the top; the next row likewise
        // lands one below Min.
        ligne("cumul", [] { Currency c = brut(Max / 2 + 1); c += brut(Max / 2 + 1); return c.raw(); }, true);
        ligne("décompte", [] { Currency c = brut(Min / 2 - 1); c -= brut(Max / 2 + 1); return c.raw(); }, true);
        ligne("multiplication", [] { return (brut(Max / 3) * 4).raw(); }, true);
        ligne("multiplication exacte", [] { return (brut(-7) * 3).raw(); }, false, -21);
        // Whole units are scaled by 10000 and centimes by 100, so one more than Max / 10000 or Max
        // / 100 overflows in the scaling.
        ligne("unités", [] { return Currency::fromInt(Max / 10000 + 1).raw(); }, true);
        ligne("centimes", [] { return Currency::fromCentimes(Max / 100 + 1).raw(); }, true);
        ligne("centimes exacts", [] { return Currency::fromCentimes(-1234).raw(); }, false, -123400);
        ligne("double immense", [] { return Currency::fromDouble(1e300).raw(); }, true);
        // 9.3e14 times 10000 is 9.3e18, just above Max, which is about 9.22e18.
        ligne("double juste au-delà", [] { return Currency::fromDouble(9.3e14).raw(); }, true);
        ligne("double infini", [] { return Currency::fromDouble(-INFINITY).raw(); }, true);
        ligne("double non nombre", [] { return Currency::fromDouble(NAN).raw(); }, true);
        // 2^63 is one past Max and must fault, while -2^63 is exactly Min and must pass.
        ligne("arrondi de 2^63", [] { return ArrondiBanquier(9223372036854775808.0); }, true);
        ligne("arrondi de -2^63", [] { return ArrondiBanquier(-9223372036854775808.0); }, false, Min);
        // 1e17 rounds without trouble, but as centimes it would be 1e19 raw units.
        ligne("arrondi puis centimes", [] { return Currency::fromCentimes(ArrondiBanquier(1e17)).raw(); }, true);
    }
    void limites()
    {
        QFETCH(Calcul, calcul);
        QFETCH(bool, faute);
        QFETCH(qint64, attendu);
        // Any other exception type escapes the catch and fails the row.
        try {
            const qint64 r = calcul();
            QVERIFY2(!faute, qPrintable(QStringLiteral("résultat %1 sans faute").arg(r)));
            QCOMPARE(r, attendu);
        } catch (const FauteArithmetique &e) {
            QVERIFY2(faute, qPrintable(e.message()));
            // The prefix is checked as well, so the fault must be the overflow one.
            QVERIFY(e.message().startsWith(QStringLiteral("Dépassement de capacité")));
        }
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
