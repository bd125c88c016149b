#include "FacturesExemple.h"
#include "factures/ReglesFacture.h"

#include <QtTest>

#include <functional>

class TestTotaux : public QObject
{
    Q_OBJECT

private slots:
    void arrondi_data();
    void arrondi();
    void totauxDeLaSituation();
    void tvaParTauxEtNonParLigne();
    void tableSansDefaut_data();
    void tableSansDefaut();
    void regleEnDefaut_data();
    void regleEnDefaut();
};

void TestTotaux::arrondi_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("d");
    QTest::addColumn<qint64>("attendu");
    // Half away from zero, on both sides of zero.
    QTest::newRow("moitié vers le haut") << qint64(125) << qint64(1) << qint64(10) << qint64(13);
    QTest::newRow("moitié négative vers le bas") << qint64(-125) << qint64(1) << qint64(10) << qint64(-13);
    QTest::newRow("sous la moitié") << qint64(1249) << qint64(1) << qint64(100) << qint64(12);
    QTest::newRow("TVA 5,5 % de 0,10 €") << qint64(10) << qint64(550) << qint64(10000) << qint64(1);
    QTest::newRow("TVA 20 % de 12,34 €") << qint64(1234) << qint64(2000) << qint64(10000) << qint64(247);
    QTest::newRow("72,940 m² à 18,50 €") << qint64(72940) << qint64(1850) << qint64(1000) << qint64(134939);
}

void TestTotaux::arrondi()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, d);
    QFETCH(qint64, attendu);
    QCOMPARE(ProduitArrondi(a, b, d), attendu);
}

void TestTotaux::totauxDeLaSituation()
{
    // Second progress invoice: three rates, the first progress invoice deducted at 20 %.
    const TFacture f = TableFacturesExemple().at(2).second;
    const TTotauxFacture t = CalculerTotaux(f);
    QCOMPARE(t.totalLignes, qint64(303613 + 82748 + 142652));
    QCOMPARE(t.totalDeductions, qint64(187439));
    QCOMPARE(t.ventilation.size(), 3);
    QCOMPARE(t.ventilation.at(0).taux, 2000);
    QCOMPARE(t.ventilation.at(0).base, qint64(303613 - 187439));
    QCOMPARE(t.ventilation.at(0).montant, qint64(23235));  // 232,348 rounded
    QCOMPARE(t.ventilation.at(1).montant, qint64(8275));   // 10 % of 827,48
    QCOMPARE(t.ventilation.at(2).montant, qint64(7846));   // 5,5 % of 1 426,52 = 78,4586
    QCOMPARE(t.totalHT, t.totalLignes - t.totalDeductions);
    QCOMPARE(t.totalTVA, qint64(23235 + 8275 + 7846));
    QCOMPARE(t.totalTTC, t.totalHT + t.totalTVA);
    QCOMPARE(t.retenue, ProduitArrondi(t.totalTTC, 500, 10000));
    QCOMPARE(t.netApresRetenue, t.netAPayer - t.retenue);
}

void TestTotaux::tvaParTauxEtNonParLigne()
{
    // Three lines of 0,05 € at 20 %: 0,01 € each rounded alone, but 0,03 € on the 0,15 € base.
    TFacture f = FactureExemple(TTypeFacture::Facture, true);
    for (int i = 0; i < 3; ++i)
        f.lignes.append(LigneExemple(QStringLiteral("Vis"), 1, 0, QStringLiteral("u"), 5, 2000));
    const TTotauxFacture t = CalculerTotaux(f);
    QCOMPARE(t.totalTVA, qint64(3));
    QVERIFY(VerifierFacture(f, t).isEmpty());
}

void TestTotaux::tableSansDefaut_data()
{
    LignesTableFactures();
}

void TestTotaux::tableSansDefaut()
{
    QFETCH(TFacture, facture);
    const QList<TRegleEnDefaut> defauts = VerifierFacture(facture, CalculerTotaux(facture));
    for (const TRegleEnDefaut &d : defauts)
        qWarning("%s : %s", qPrintable(d.regle), qPrintable(d.message));
    QVERIFY(defauts.isEmpty());
}

using Alteration = std::function<void(TFacture &, TTotauxFacture &)>;
Q_DECLARE_METATYPE(Alteration)

void TestTotaux::regleEnDefaut_data()
{
    QTest::addColumn<Alteration>("alteration");
    QTest::addColumn<QString>("regle");
    auto ligne = [](TFacture &f) -> TLigneFacture & { return f.lignes[0]; };
    QTest::newRow("sans numéro") << Alteration([](TFacture &f, TTotauxFacture &) { f.numero.clear(); }) << QStringLiteral("BR-02");
    QTest::newRow("sans ligne") << Alteration([](TFacture &f, TTotauxFacture &t) { f.lignes.clear(); t = CalculerTotaux(f); })
                                << QStringLiteral("BR-16");
    QTest::newRow("ligne sans unité") << Alteration([=](TFacture &f, TTotauxFacture &) { ligne(f).unite.clear(); })
                                      << QStringLiteral("BR-23");
    QTest::newRow("prix négatif") << Alteration([=](TFacture &f, TTotauxFacture &t) {
        ligne(f).prixUnitaireHT = -100;
        ligne(f).totalHT = -ligne(f).totalHT;
        t = CalculerTotaux(f);
    }) << QStringLiteral("BR-27");
    QTest::newRow("total de ligne faux") << Alteration([=](TFacture &f, TTotauxFacture &t) {
        ligne(f).totalHT += 1;
        t = CalculerTotaux(f);
    }) << QStringLiteral("FR-LIGNE");
    QTest::newRow("somme des lignes déclarée fausse")
        << Alteration([](TFacture &, TTotauxFacture &t) { t.totalLignes += 1; }) << QStringLiteral("BR-CO-10");
    QTest::newRow("total HT faux") << Alteration([](TFacture &, TTotauxFacture &t) { t.totalHT -= 1; }) << QStringLiteral("BR-CO-13");
    QTest::newRow("total TVA faux") << Alteration([](TFacture &, TTotauxFacture &t) { t.totalTVA += 1; }) << QStringLiteral("BR-CO-14");
    QTest::newRow("TTC faux") << Alteration([](TFacture &, TTotauxFacture &t) { t.totalTTC += 1; }) << QStringLiteral("BR-CO-15");
    QTest::newRow("net à payer faux") << Alteration([](TFacture &, TTotauxFacture &t) { t.netAPayer -= 1; })
                                      << QStringLiteral("BR-CO-16");
    QTest::newRow("TVA d'un taux fausse")
        << Alteration([](TFacture &, TTotauxFacture &t) { t.ventilation[0].montant += 1; }) << QStringLiteral("BR-CO-17");
    QTest::newRow("taux absent de la ventilation")
        << Alteration([](TFacture &, TTotauxFacture &t) { t.ventilation.removeLast(); }) << QStringLiteral("BR-CO-18");
    QTest::newRow("taux normal nul") << Alteration([=](TFacture &f, TTotauxFacture &t) {
        ligne(f).tauxTVA = 0;
        t = CalculerTotaux(f);
    }) << QStringLiteral("BR-S-05");
    QTest::newRow("exonération sans motif") << Alteration([=](TFacture &f, TTotauxFacture &t) {
        ligne(f).tauxTVA = 0;
        ligne(f).categorie = TCategorieTVA::Exoneree;
        t = CalculerTotaux(f);
    }) << QStringLiteral("BR-E-10");
    QTest::newRow("livraison intracommunautaire sans motif") << Alteration([=](TFacture &f, TTotauxFacture &t) {
        ligne(f).tauxTVA = 0;
        ligne(f).categorie = TCategorieTVA::IntraCommunautaire;
        t = CalculerTotaux(f);
    }) << QStringLiteral("BR-IC-10");
    QTest::newRow("exonération à taux non nul") << Alteration([=](TFacture &f, TTotauxFacture &t) {
        ligne(f).categorie = TCategorieTVA::Exoneree;
        f.motifExoneration = QStringLiteral("TVA non applicable, art. 293 B du CGI");
        t = CalculerTotaux(f);
    }) << QStringLiteral("BR-E-05");
    QTest::newRow("vendeur sans numéro de TVA")
        << Alteration([](TFacture &f, TTotauxFacture &) { f.vendeur.tvaIntracom.clear(); }) << QStringLiteral("BR-S-02");
    QTest::newRow("client professionnel sans SIREN")
        << Alteration([](TFacture &f, TTotauxFacture &) { f.acheteur.siren.clear(); }) << QStringLiteral("FR-SIREN-ACHETEUR");
    QTest::newRow("avoir sans facture d'origine") << Alteration([](TFacture &f, TTotauxFacture &) {
        f.type = TTypeFacture::Avoir;
        f.factureOrigine.clear();
    }) << QStringLiteral("FR-AVOIR");
    QTest::newRow("sans échéance") << Alteration([](TFacture &f, TTotauxFacture &) { f.paiement.echeance = QDate(); })
                                   << QStringLiteral("FR-ECHEANCE");
    QTest::newRow("ni échéance ni conditions") << Alteration([](TFacture &f, TTotauxFacture &) {
        f.paiement.echeance = QDate();
        f.paiement.conditions.clear();
    }) << QStringLiteral("BR-CO-25");
    QTest::newRow("retenue de 6 %") << Alteration([](TFacture &f, TTotauxFacture &t) {
        f.tauxRetenue = 600;
        f.liberationRetenue = QDate(2027, 3, 31);
        t = CalculerTotaux(f);
    }) << QStringLiteral("FR-RETENUE");
}

void TestTotaux::regleEnDefaut()
{
    QFETCH(Alteration, alteration);
    QFETCH(QString, regle);
    TFacture f = TableFacturesExemple().at(2).second;
    TTotauxFacture t = CalculerTotaux(f);
    alteration(f, t);
    QStringList regles;
    for (const TRegleEnDefaut &d : VerifierFacture(f, t))
        regles << d.regle;
    QVERIFY2(regles.contains(regle), qPrintable(regles.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestTotaux)
#include "tst_totaux.moc"
