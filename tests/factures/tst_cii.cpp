#include "FacturesExemple.h"
#include "factures/EcritureCii.h"
#include "factures/LectureCii.h"

#include <QtTest>

class TestCii : public QObject
{
    Q_OBJECT

private slots:
    void relectureExacte_data();
    void relectureExacte();
    void memesOctets();
    void fichierAltere_data();
    void fichierAltere();
    void codesUnites_data();
    void codesUnites();
};

void TestCii::relectureExacte_data()
{
    LignesTableFactures();
}

// What is written reads back to the same figures, and the reading finds no fault.
void TestCii::relectureExacte()
{
    QFETCH(TFacture, facture);
    const TTotauxFacture t = CalculerTotaux(facture);
    const QByteArray xml = EcrireCii(facture, t);
    const TCiiLu lu = LireCii(xml);
    QVERIFY(lu.bienForme);
    QCOMPARE(lu.profil, QLatin1String(ProfilEN16931));
    QCOMPARE(lu.facture.numero, facture.numero);
    QCOMPARE(lu.facture.dateEmission, facture.dateEmission);
    QCOMPARE(lu.facture.lignes.size(), facture.lignes.size());
    for (int i = 0; i < facture.lignes.size(); ++i) {
        QCOMPARE(lu.facture.lignes.at(i).totalHT, facture.lignes.at(i).totalHT);
        QCOMPARE(lu.facture.lignes.at(i).quantite.valeur, facture.lignes.at(i).quantite.valeur);
        QCOMPARE(lu.facture.lignes.at(i).prixUnitaireHT, facture.lignes.at(i).prixUnitaireHT);
    }
    QCOMPARE(lu.declares.totalLignes, t.totalLignes);
    QCOMPARE(lu.declares.totalDeductions, t.totalDeductions);
    QCOMPARE(lu.declares.totalHT, t.totalHT);
    QCOMPARE(lu.declares.totalTVA, t.totalTVA);
    QCOMPARE(lu.declares.totalTTC, t.totalTTC);
    QCOMPARE(lu.declares.netAPayer, t.netAPayer);
    QCOMPARE(lu.declares.ventilation.size(), t.ventilation.size());
    const QList<TRegleEnDefaut> defauts = VerifierCii(xml);
    for (const TRegleEnDefaut &d : defauts)
        qWarning("%s : %s", qPrintable(d.regle), qPrintable(d.message));
    QVERIFY(defauts.isEmpty());
}

void TestCii::memesOctets()
{
    const TFacture f = TableFacturesExemple().at(3).second;
    QCOMPARE(EcrireCii(f, CalculerTotaux(f)), EcrireCii(f, CalculerTotaux(f)));
}

void TestCii::fichierAltere_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<QString>("regle");
    // Second progress invoice: 1 161,74 € at 20 % after the deduction, VAT 232,35 €.
    QTest::newRow("TTC changé") << QByteArray("<ram:GrandTotalAmount>") << QByteArray("<ram:GrandTotalAmount>1") << QStringLiteral("BR-CO-15");
    QTest::newRow("montant à trois décimales") << QByteArray("<ram:CalculatedAmount>232.35<")
                                               << QByteArray("<ram:CalculatedAmount>232.351<") << QStringLiteral("BR-DEC");
    QTest::newRow("TVA d'un taux changée") << QByteArray("<ram:CalculatedAmount>232.35<")
                                           << QByteArray("<ram:CalculatedAmount>232.36<") << QStringLiteral("BR-CO-17");
    QTest::newRow("ligne changée") << QByteArray("<ram:LineTotalAmount>3036.13<") << QByteArray("<ram:LineTotalAmount>3036.14<")
                                   << QStringLiteral("BR-CO-10");
    QTest::newRow("mal formé") << QByteArray("</rsm:CrossIndustryInvoice>") << QByteArray("</rsm:CrossIndustry>")
                               << QStringLiteral("XML");
    QTest::newRow("catégorie de TVA inconnue") << QByteArray("<ram:CategoryCode>S<") << QByteArray("<ram:CategoryCode>X<")
                                               << QStringLiteral("BR-CL-17");
    QTest::newRow("profil absent") << QByteArray(ProfilEN16931) << QByteArray() << QStringLiteral("BR-01");
}

void TestCii::fichierAltere()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QFETCH(QString, regle);
    const TFacture f = TableFacturesExemple().at(2).second;
    QByteArray xml = EcrireCii(f, CalculerTotaux(f));
    QVERIFY2(xml.contains(avant), xml.constData());
    xml.replace(avant, apres);
    QStringList regles;
    for (const TRegleEnDefaut &d : VerifierCii(xml))
        regles << d.regle;
    QVERIFY2(regles.contains(regle), qPrintable(regles.join(QLatin1Char(' '))));
}

void TestCii::codesUnites_data()
{
    QTest::addColumn<QString>("unite");
    QTest::addColumn<QString>("code");
    QTest::newRow("m²") << QStringLiteral("m²") << QStringLiteral("MTK");
    QTest::newRow("M2") << QStringLiteral("M2") << QStringLiteral("MTK");
    QTest::newRow("ml") << QStringLiteral("ml") << QStringLiteral("MTR");
    QTest::newRow("h") << QStringLiteral("h") << QStringLiteral("HUR");
    QTest::newRow("forfait") << QStringLiteral("forfait") << QStringLiteral("C62");
}

void TestCii::codesUnites()
{
    QFETCH(QString, unite);
    QFETCH(QString, code);
    QCOMPARE(CodeUnite(unite), code);
}

QTEST_GUILESS_MAIN(TestCii)
#include "tst_cii.moc"
