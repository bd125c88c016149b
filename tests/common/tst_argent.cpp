// The money rule on its own: counted quantities, raised unit prices, line totals, VAT, texts
// and typed prices, with the half-cent cases a client checks with a calculator.
#include "common/Argent.h"
#include "common/Erreurs.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {
Currency brut(qint64 r) { return Currency::fromRaw(r); }
} // namespace

class TstArgent : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void quantiteComptee_data()
    {
        QTest::addColumn<double>("calculee");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("comptee");
        QTest::newRow("2,345 calculé 2,3449999999999998") << 2.3449999999999998 << 2 << QStringLiteral("2.35");
        QTest::newRow("1,005 : demi au-dessus") << 1.005 << 2 << QStringLiteral("1.01");
        QTest::newRow("négatif, demi loin de zéro") << -2.345 << 2 << QStringLiteral("-2.35");
        QTest::newRow("grande surface") << 1234567.89 << 2 << QStringLiteral("1234567.89");
        QTest::newRow("47,43 sans bruit") << 47.43 << 2 << QStringLiteral("47.43");
        QTest::newRow("10^7 à 3 décimales") << 9999999.9995 << 3 << QStringLiteral("10000000.000");
        QTest::newRow("somme de dixièmes") << (0.1 + 0.2) << 1 << QStringLiteral("0.3");
        QTest::newRow("unités entières") << 123.5 << 0 << QStringLiteral("124");
        QTest::newRow("dizaines") << 12345.0 << -1 << QStringLiteral("12350");
        QTest::newRow("zéro") << 0.0 << 3 << QStringLiteral("0.000");
        QTest::newRow("presque rien") << 0.004 << 2 << QStringLiteral("0.00");
        QTest::newRow("moins que la moitié négatif") << -0.004 << 2 << QStringLiteral("0.00");
        QTest::newRow("décimales complétées") << 12.5 << 3 << QStringLiteral("12.500");
    }
    void quantiteComptee()
    {
        QFETCH(double, calculee);
        QFETCH(int, decimales);
        QFETCH(QString, comptee);
        const QuantiteComptee q = QuantiteComptee::depuis(calculee, decimales);
        QCOMPARE(q.enTexte(), comptee);
        QCOMPARE(q.enDouble(), comptee.toDouble());
    }

    // Everyday quantities take a quicker way than writing 15 significant digits: on values
    // of every size, and on halves and their neighbours, both give the same count.
    void quantiteCommeSurQuinzeChiffres()
    {
        QRandomGenerator g(20261217);
        for (int i = 0; i < 200000; ++i) {
            const int decimales = g.bounded(4);
            const double echelle = std::pow(10.0, g.bounded(-3, 12));
            double v = g.generateDouble() * echelle * (g.bounded(2) ? 1 : -1);
            if (i % 3 == 0)  // a half at the unit's decimals, give or take a few ulps
                v = std::nextafter((std::floor(v * std::pow(10.0, decimales)) + 0.5) / std::pow(10.0, decimales),
                                   g.bounded(2) ? 1e300 : -1e300);
            // The reference: the 15 significant digits, then the half away from zero.
            const QString quinze = QString::asprintf("%.14e", v);
            const qsizetype e = quinze.indexOf(QLatin1Char('e'));
            qint64 mantisse = QString(quinze.left(e)).remove(QLatin1Char('.')).toLongLong();
            const int decalage = 14 - quinze.mid(e + 1).toInt() - decimales;
            __int128 compte = mantisse;
            if (decalage <= 0) {
                for (int k = 0; k < -decalage; ++k)
                    compte *= 10;
            } else if (decalage > 18) {
                compte = 0;
            } else {
                __int128 p = 1;
                for (int k = 0; k < decalage; ++k)
                    p *= 10;
                const __int128 reste = (compte < 0 ? -compte : compte) % p;
                compte /= p;
                if (2 * reste >= p)
                    compte += mantisse < 0 ? -1 : 1;
            }
            const QuantiteComptee q = QuantiteComptee::depuis(v, decimales);
            QVERIFY2(q.echelle == decimales && __int128(q.chiffres) == compte,
                     qPrintable(QStringLiteral("%1 à %2 décimales : %3").arg(quinze).arg(decimales).arg(q.enTexte())));
        }
    }

    void quantiteHorsLimites()
    {
        QVERIFY_THROWS_EXCEPTION(FauteArithmetique, QuantiteComptee::depuis(1.0, 21));
        QVERIFY_THROWS_EXCEPTION(FauteArithmetique, QuantiteComptee::depuis(qInf(), 2));
    }

    void prixMajore_data()
    {
        QTest::addColumn<qint64>("prix");
        QTest::addColumn<qint64>("pourcent");
        QTest::addColumn<qint64>("attendu");
        QTest::newRow("trois décimales") << qint64(123450) << qint64(0) << qint64(123500);
        QTest::newRow("quatre décimales, en dessous") << qint64(123449) << qint64(0) << qint64(123400);
        QTest::newRow("10 %") << qint64(100000) << qint64(100000) << qint64(110000);
        QTest::newRow("remise -8,75 %") << qint64(199900) << qint64(-87500) << qint64(182400);
        QTest::newRow("demi-centime relevé") << qint64(500) << qint64(100000) << qint64(600);
        QTest::newRow("négatif, demi loin de zéro") << qint64(-500) << qint64(100000) << qint64(-600);
        QTest::newRow("3,33 %") << qint64(263400) << qint64(33300) << qint64(272200);
    }
    void prixMajore()
    {
        QFETCH(qint64, prix);
        QFETCH(qint64, pourcent);
        QFETCH(qint64, attendu);
        QCOMPARE(PrixMajore(brut(prix), brut(pourcent)).raw(), attendu);
    }

    void totalLigne_data()
    {
        QTest::addColumn<double>("quantite");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<qint64>("prixV");
        QTest::addColumn<qint64>("pourcent");
        QTest::addColumn<qint64>("total");
        QTest::newRow("47,43 × 3,50 = 166,005") << 47.43 << 2 << qint64(35000) << qint64(0) << qint64(1660100);
        QTest::newRow("41,41 × 26,34") << 41.41 << 2 << qint64(263400) << qint64(0) << qint64(10907400);
        QTest::newRow("1 U × 10 749 999,99") << 1.0 << 0 << qint64(107499999900) << qint64(0)
                                               << qint64(107499999900);
        QTest::newRow("1 234 567,89 m²") << 1234567.89 << 2 << qint64(10000) << qint64(0) << qint64(12345678900);
        QTest::newRow("prix relevé puis multiplié") << 3.0 << 0 << qint64(33333) << qint64(100000) << qint64(110100);
        QTest::newRow("déduction") << -2.5 << 2 << qint64(33300) << qint64(0) << qint64(-83300);
        QTest::newRow("10^7 × 3 décimales") << 9876543.211 << 3 << qint64(12345) << qint64(0) << qint64(121481481500);
    }
    void totalLigne()
    {
        QFETCH(double, quantite);
        QFETCH(int, decimales);
        QFETCH(qint64, prixV);
        QFETCH(qint64, pourcent);
        QFETCH(qint64, total);
        const LigneChiffree l = ChiffrerLigne(quantite, decimales, brut(prixV), brut(prixV), brut(pourcent));
        QCOMPARE(l.total.raw(), total);
        QCOMPARE(l.total.raw() % 100, 0);
        // What the client checks: the printed quantity times the printed price, to the cent.
        QCOMPARE(TotalLigne(QuantiteComptee::depuis(l.quantite.enDouble(), decimales), l.prixUnitaire), l.total);
        QCOMPARE(l.totalRevient, TotalLigne(l.quantite, ArrondiCentime(brut(prixV))));
        QCOMPARE(l.marge(), l.total - l.totalRevient);
    }

    void montantHorsLimites()
    {
        const QuantiteComptee q = QuantiteComptee::depuis(1e17, 0);
        QVERIFY_THROWS_EXCEPTION(FauteArithmetique, TotalLigne(q, brut(999999999900)));
        QVERIFY_THROWS_EXCEPTION(FauteArithmetique,
                                 PrixMajore(brut(std::numeric_limits<qint64>::max() / 2), brut(2000000)));
    }

    void tva_data()
    {
        QTest::addColumn<qint64>("ht");
        QTest::addColumn<qint64>("taux");
        QTest::addColumn<qint64>("tva");
        QTest::newRow("20 %") << qint64(7735200) << qint64(200000) << qint64(1547000);
        QTest::newRow("5,5 % relevé") << qint64(1001000) << qint64(55000) << qint64(55100);
        QTest::newRow("demi-centime") << qint64(1000) << qint64(50000) << qint64(100);
        QTest::newRow("négatif") << qint64(-1000) << qint64(50000) << qint64(-100);
        QTest::newRow("grand montant") << qint64(1254240022294440800) << qint64(0) << qint64(0);
    }
    void tva()
    {
        QFETCH(qint64, ht);
        QFETCH(qint64, taux);
        QFETCH(qint64, tva);
        const TotauxDevis t = TotauxDuHt(brut(ht), brut(taux));
        QCOMPARE(t.tva.raw(), tva);
        QCOMPARE(t.ttc, t.ht + t.tva);
    }

    void textes()
    {
        const QLocale fr;
        QCOMPARE(TexteMontant(brut(12345000)), fr.toCurrencyString(1234.5));
        QCOMPARE(TexteMontant(brut(-12345000)), fr.negativeSign() + fr.toCurrencyString(1234.5));
        QCOMPARE(TexteMontant(brut(13205639400)), fr.toCurrencyString(1320563.94));
        QCOMPARE(TexteMontant(brut(-40)), fr.toCurrencyString(0.0));  // rounds to nothing: no « -0,00 »
        QCOMPARE(TexteMontantPoint(brut(1254240022294440800)), QStringLiteral("125424002229444.08"));
        QCOMPARE(TexteMontantPoint(brut(-5)), QStringLiteral("0.00"));
        QCOMPARE(TexteMontantPoint(brut(-50)), QStringLiteral("-0.01"));
        QCOMPARE(TexteMontantPoint(brut(123456), 4), QStringLiteral("12.3456"));
        QCOMPARE(TexteNombreMontant(brut(12345678900), 2, true), fr.toString(1234567.89, 'f', 2));
        QCOMPARE(TexteNombreMontant(brut(12345678900), 2, false), QStringLiteral("1234567,89"));
        QCOMPARE(TexteQuantite(QuantiteComptee::depuis(1234567.891, 3)), fr.toString(1234567.891, 'f', 3));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(TexteMontant(brut(12345000)), QStringLiteral("$1,234.50"));
    }

    void lirePrix_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("lecture");
        QTest::addColumn<qint64>("valeur");
        const int lu = int(TLecturePrix::Lu), illisible = int(TLecturePrix::Illisible),
                  hors = int(TLecturePrix::HorsLimites);
        QTest::newRow("virgule") << "fr_FR" << "12,345" << lu << qint64(123450);
        QTest::newRow("milliers et euro") << "fr_FR" << QStringLiteral("1 234,50 €") << lu << qint64(12345000);
        QTest::newRow("espace fine") << "fr_FR" << QStringLiteral("1\u202F234,5") << lu << qint64(12345000);
        QTest::newRow("cinquième décimale, demi") << "fr_FR" << "12.34565" << lu << qint64(123457);
        QTest::newRow("cinquième décimale, moins") << "fr_FR" << "12.34564" << lu << qint64(123456);
        QTest::newRow("négatif") << "fr_FR" << "-3" << lu << qint64(-30000);
        QTest::newRow("deux marques en français") << "fr_FR" << "1,234.50" << illisible << qint64(0);
        QTest::newRow("milliers à l'anglaise") << "en_US" << "1,234.50" << lu << qint64(12345000);
        QTest::newRow("lettres") << "fr_FR" << "douze" << illisible << qint64(0);
        QTest::newRow("trop grand") << "fr_FR" << "100000000" << hors << qint64(0);
        QTest::newRow("trop petit") << "fr_FR" << "-10000000" << hors << qint64(0);
    }
    void lirePrix()
    {
        QFETCH(QString, locale);
        QFETCH(QString, texte);
        QFETCH(int, lecture);
        QFETCH(qint64, valeur);
        QLocale::setDefault(QLocale(locale));
        Currency prix;
        QCOMPARE(int(LirePrix(texte, prix)), lecture);
        if (lecture == int(TLecturePrix::Lu))
            QCOMPARE(prix.raw(), valeur);
    }

    void prixSaisi_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<qint64>("valeur");
        QTest::newRow("lenient") << QStringLiteral("12,5 €") << qint64(125000);
        QTest::newRow("illisible") << QStringLiteral("abc") << qint64(0);
        QTest::newRow("ramené au plafond") << QStringLiteral("123456789012") << PrixMaximumBrut;
        QTest::newRow("ramené au plancher") << QStringLiteral("-99999999999999999999999") << -PrixMaximumBrut;
        QTest::newRow("exact") << QStringLiteral("0,1") << qint64(1000);
    }
    void prixSaisi()
    {
        QFETCH(QString, texte);
        QFETCH(qint64, valeur);
        QCOMPARE(PrixSaisi(texte).raw(), valeur);
    }
};

QTEST_MAIN(TstArgent)
#include "tst_argent.moc"
