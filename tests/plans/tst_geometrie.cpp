#include "plans/FormuleMesure.h"
#include "plans/GrandeurMesure.h"
#include "plans/PlanGeometrie.h"
#include "plans/PlansProjet.h"

#include <QtTest>

namespace {
TPolyligne pts(std::initializer_list<QPointF> liste)
{
    return TPolyligne(liste);
}
// One metre on a 1:50 page, in points.
constexpr double MetreAu50 = 72.0 / 0.0254 / 50.0;
} // namespace

class TestGeometrie : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void mesures_data()
    {
        QTest::addColumn<TPolyligne>("points");
        QTest::addColumn<double>("longueur");
        QTest::addColumn<double>("perimetre");
        QTest::addColumn<double>("aire");
        QTest::newRow("vide") << TPolyligne() << 0.0 << 0.0 << 0.0;
        QTest::newRow("un point") << pts({{2, 3}}) << 0.0 << 0.0 << 0.0;
        // Two points are a line: the outline must not count it twice.
        QTest::newRow("deux points") << pts({{0, 0}, {3, 4}}) << 5.0 << 5.0 << 0.0;
        QTest::newRow("equerre 3-4-5") << pts({{0, 0}, {3, 0}, {3, 4}}) << 7.0 << 12.0 << 6.0;
        QTest::newRow("rectangle horaire") << pts({{0, 0}, {0, 3}, {4, 3}, {4, 0}}) << 10.0 << 14.0 << 12.0;
        QTest::newRow("rectangle antihoraire") << pts({{0, 0}, {4, 0}, {4, 3}, {0, 3}}) << 11.0 << 14.0 << 12.0;
        // A concave L: 4×4 less a 2×2 corner.
        QTest::newRow("L concave") << pts({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}) << 12.0 << 16.0 << 12.0;
        QTest::newRow("coordonnees negatives") << pts({{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}) << 10.0 << 12.0 << 8.0;
    }
    void mesures()
    {
        QFETCH(TPolyligne, points);
        QFETCH(double, longueur);
        QFETCH(double, perimetre);
        QFETCH(double, aire);
        QCOMPARE(Geometrie::Longueur(points), longueur);
        QCOMPARE(Geometrie::Perimetre(points), perimetre);
        QCOMPARE(Geometrie::Aire(points), aire);
    }

    void contrainteAngle_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("attendu");
        QTest::newRow("presque horizontal") << QPointF(10, 1) << QPointF(10, 0);
        QTest::newRow("presque vertical") << QPointF(1, 10) << QPointF(0, 10);
        QTest::newRow("vers la gauche") << QPointF(-10, 0.5) << QPointF(-10, 0);
        QTest::newRow("vers le haut") << QPointF(0.4, -8) << QPointF(0, -8);
        QTest::newRow("diagonale") << QPointF(10, 9) << QPointF(9.5, 9.5);
        QTest::newRow("diagonale opposee") << QPointF(-9, -10) << QPointF(-9.5, -9.5);
        QTest::newRow("meme point") << QPointF(0, 0) << QPointF(0, 0);
    }
    void contrainteAngle()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, attendu);
        const QPointF origine(100, 200);
        const QPointF obtenu = Geometrie::ContraindreAngle(origine, origine + point) - origine;
        QVERIFY2(qAbs(obtenu.x() - attendu.x()) < 1e-9 && qAbs(obtenu.y() - attendu.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(obtenu.x()).arg(obtenu.y())));
    }

    void echelleDeuxPoints_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("metresParUnite"); // 0: no scale
        QTest::newRow("horizontal") << QPointF(10, 10) << QPointF(110, 10) << 5.0 << 0.05;
        QTest::newRow("oblique") << QPointF(0, 0) << QPointF(30, 40) << 2.5 << 0.05;
        QTest::newRow("memes points") << QPointF(5, 5) << QPointF(5, 5) << 3.0 << 0.0;
        QTest::newRow("longueur nulle") << QPointF(0, 0) << QPointF(10, 0) << 0.0 << 0.0;
        QTest::newRow("longueur negative") << QPointF(0, 0) << QPointF(10, 0) << -1.0 << 0.0;
        QTest::newRow("longueur infinie") << QPointF(0, 0) << QPointF(10, 0) << qInf() << 0.0;
    }
    void echelleDeuxPoints()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(double, metres);
        QFETCH(double, metresParUnite);
        const TEchelle e = TEchelle::DepuisDeuxPoints(a, b, metres);
        QCOMPARE(e.Definie(), metresParUnite > 0);
        QCOMPARE(e.MetresParUnite, metresParUnite);
    }

    // An A4 page is 595.276 points wide, 210 mm of paper.
    void echelleImprimee_data()
    {
        QTest::addColumn<double>("denominateur");
        QTest::addColumn<double>("largeurA4Metres");
        QTest::newRow("1:20") << 20.0 << 4.2;
        QTest::newRow("1:50") << 50.0 << 10.5;
        QTest::newRow("1:100") << 100.0 << 21.0;
        QTest::newRow("1:200") << 200.0 << 42.0;
        QTest::newRow("1:75 personnalisée") << 75.0 << 15.75;
        QTest::newRow("nulle") << 0.0 << 0.0;
        QTest::newRow("negative") << -50.0 << 0.0;
    }
    void echelleImprimee()
    {
        QFETCH(double, denominateur);
        QFETCH(double, largeurA4Metres);
        const TEchelle e = TEchelle::DepuisEchelleImprimee(denominateur);
        const double largeurA4Points = 210.0 / 25.4 * 72.0;
        QVERIFY(qAbs(e.EnMetres(largeurA4Points) - largeurA4Metres) < 1e-9);
        QCOMPARE(e.Definie(), largeurA4Metres > 0);
    }

    // Rounded so that the parts add up to the rounded whole: four walls of 3,904 m make
    // 15,62 m, not 4 × 3,90 = 15,60.
    void arrondisCoherents_data()
    {
        QTest::addColumn<QList<double>>("valeurs");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QList<qint64>>("attendus");
        QTest::newRow("quatre murs") << QList<double>{3.904, 3.904, 3.904, 3.904} << 2 << QList<qint64>{391, 391, 390, 390};
        QTest::newRow("deja ronds") << QList<double>{4.2, 3.15, 4.2} << 2 << QList<qint64>{420, 315, 420};
        QTest::newRow("plus grand reste") << QList<double>{1.002, 1.007, 1.003} << 2 << QList<qint64>{100, 101, 100};
        QTest::newRow("un seul") << QList<double>{12.345678} << 2 << QList<qint64>{1235};
        QTest::newRow("sans decimale") << QList<double>{0.6, 0.6, 0.6} << 0 << QList<qint64>{1, 1, 0};
        QTest::newRow("aucun") << QList<double>{} << 2 << QList<qint64>{};
    }
    void arrondisCoherents()
    {
        QFETCH(QList<double>, valeurs);
        QFETCH(int, decimales);
        QFETCH(QList<qint64>, attendus);
        QCOMPARE(TexteFormule::ArrondisCoherents(valeurs, decimales), attendus);
    }

    void ouvertures_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lisible");
        QTest::addColumn<QList<QSizeF>>("attendues");
        QTest::newRow("deux") << "0,83×2,04 ; 1.20x1,35" << true << QList<QSizeF>{{0.83, 2.04}, {1.2, 1.35}};
        QTest::newRow("etoile et X") << "0,9*2,1;1X1" << true << QList<QSizeF>{{0.9, 2.1}, {1, 1}};
        QTest::newRow("aucune") << "  " << true << QList<QSizeF>{};
        QTest::newRow("un seul cote") << "0,83" << false << QList<QSizeF>{};
        QTest::newRow("nul") << "0x2" << false << QList<QSizeF>{};
        QTest::newRow("texte") << "porte" << false << QList<QSizeF>{};
    }
    void ouvertures()
    {
        QFETCH(QString, texte);
        QFETCH(bool, lisible);
        QFETCH(QList<QSizeF>, attendues);
        QList<QSizeF> lues;
        QCOMPARE(LireOuvertures(texte, lues), lisible);
        if (lisible)
            QCOMPARE(lues, attendues);
    }

    void grandeurs_data()
    {
        QTest::addColumn<QString>("unite");
        QTest::addColumn<int>("grandeur");
        QTest::newRow("ml") << "ml" << int(TGrandeur::Longueur);
        QTest::newRow("m") << " M " << int(TGrandeur::Longueur);
        QTest::newRow("m.l.") << "m.l." << int(TGrandeur::Longueur);
        QTest::newRow("m2") << "m2" << int(TGrandeur::Surface);
        QTest::newRow("m²") << "M²" << int(TGrandeur::Surface);
        QTest::newRow("U") << "U" << int(TGrandeur::Comptage);
        QTest::newRow("pce") << "Pce" << int(TGrandeur::Comptage);
        QTest::newRow("m3") << "m3" << int(TGrandeur::Autre);
        QTest::newRow("forfait") << "F" << int(TGrandeur::Autre);
        QTest::newRow("kilometres") << "Kms" << int(TGrandeur::Autre);
    }
    void grandeurs()
    {
        QFETCH(QString, unite);
        QFETCH(int, grandeur);
        QCOMPARE(int(GrandeurUnite(unite)), grandeur);
    }

    // A room 4.20 × 3.15 m drawn on a 1:50 page, with a door 0.90 × 2.10 m deducted (a
    // wall surface) and three sockets counted.
    void mesureDePiece_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<TPolyligne>("points");
        QTest::addColumn<QList<TPolyligne>>("deductions");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("inseree");
        const double m = MetreAu50;
        const TPolyligne piece = pts({{0, 0}, {4.2 * m, 0}, {4.2 * m, 3.15 * m}, {0, 3.15 * m}});
        QTest::newRow("murs") << int(TTypeMesure::Longueur) << pts({{0, 3.15 * m}, {0, 0}, {4.2 * m, 0}, {4.2 * m, 3.15 * m}})
                              << QList<TPolyligne>{} << 10.5 << "3,15+4,20+3,15" << 10.5;
        QTest::newRow("perimetre") << int(TTypeMesure::Perimetre) << piece << QList<TPolyligne>{} << 14.7
                                   << "4,20+3,15+4,20+3,15" << 14.7;
        // Four walls of 3,904 m: the text adds up to the 15,62 m shown, not 4 × 3,90.
        const double c = 3.904 * m;
        QTest::newRow("perimetre arrondi") << int(TTypeMesure::Perimetre) << pts({{0, 0}, {c, 0}, {c, c}, {0, c}})
                                           << QList<TPolyligne>{} << 15.616 << "3,91+3,91+3,90+3,90" << 15.62;
        // A rectangle goes in as the product of its sides, which is also the value shown.
        QTest::newRow("sol") << int(TTypeMesure::Surface) << piece << QList<TPolyligne>{} << 13.23 << "4,20*3,15" << 13.23;
        const TPolyligne porte = pts({{m, 0}, {1.9 * m, 0}, {1.9 * m, 2.1 * m}, {m, 2.1 * m}});
        QTest::newRow("mur moins porte") << int(TTypeMesure::Surface) << piece << QList<TPolyligne>{porte}
                                         << 13.23 - 1.89 << "4,20*3,15-0,90*2,10" << 13.23 - 1.89;
        // Not a rectangle: the area rounded, less a triangle rounded alike.
        const TPolyligne l = pts({{0, 0}, {4 * m, 0}, {4 * m, 2 * m}, {2 * m, 2 * m}, {2 * m, 4 * m}, {0, 4 * m}});
        const TPolyligne triangle = pts({{0.5 * m, 0.5 * m}, {1.5 * m, 0.5 * m}, {0.5 * m, 1.2 * m}});
        QTest::newRow("L moins triangle") << int(TTypeMesure::Surface) << l << QList<TPolyligne>{triangle} << 12.0 - 0.35
                                          << "12,00-0,35" << 11.65;
        QTest::newRow("prises") << int(TTypeMesure::Comptage) << pts({{1, 1}, {2, 2}, {3, 3}}) << QList<TPolyligne>{}
                                << 3.0 << "3" << 3.0;
    }
    void mesureDePiece()
    {
        QFETCH(int, type);
        QFETCH(TPolyligne, points);
        QFETCH(QList<TPolyligne>, deductions);
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        QFETCH(double, inseree);
        TMesure mesure;
        mesure.Type = TTypeMesure(type);
        mesure.Points = points;
        mesure.Deductions = deductions;
        const TEchelle echelle = TEchellePage::Imprimee(50).Echelle();
        QVERIFY(qAbs(ValeurMesure(mesure, echelle) - valeur) < 1e-9);
        const TFormuleMesure f = FormuleMesure(mesure, echelle, 2);
        QCOMPARE(f.Texte, texte);
        QVERIFY2(qAbs(f.Valeur - inseree) < 1e-9, qPrintable(QString::number(f.Valeur, 'g', 17)));
    }

    // Walls: perimeter × height less the openings, as one formula that shows where it comes from.
    void murs_data()
    {
        QTest::addColumn<TPolyligne>("points");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("valeur");
        const double m = MetreAu50;
        QTest::newRow("piece rectangulaire") << pts({{0, 0}, {5.2 * m, 0}, {5.2 * m, 4.1 * m}, {0, 4.1 * m}})
                                             << "2*(5,20+4,10)*2,50-0,83*2,04-1,20*1,35"
                                             << 2 * 9.3 * 2.5 - 0.83 * 2.04 - 1.2 * 1.35;
        QTest::newRow("piece en L") << pts({{0, 0}, {4 * m, 0}, {4 * m, 2 * m}, {2 * m, 2 * m}, {2 * m, 4 * m}, {0, 4 * m}})
                                    << "(4,00+2,00+2,00+2,00+2,00+4,00)*2,50-0,83*2,04-1,20*1,35"
                                    << 16 * 2.5 - 0.83 * 2.04 - 1.2 * 1.35;
    }
    void murs()
    {
        QFETCH(TPolyligne, points);
        QFETCH(QString, texte);
        QFETCH(double, valeur);
        TMesure murs;
        murs.Type = TTypeMesure::Murs;
        murs.Points = points;
        murs.Hauteur = 2.5;
        murs.Ouvertures = {{0.83, 2.04}, {1.2, 1.35}};
        const TFormuleMesure f = FormuleMesure(murs, TEchellePage::Imprimee(50).Echelle());
        QCOMPARE(f.Texte, texte);
        QVERIFY(qAbs(f.Valeur - valeur) < 1e-9);
        QVERIFY(qAbs(ValeurMesure(murs, TEchellePage::Imprimee(50).Echelle()) - valeur) < 1e-6);
        QCOMPARE(int(GrandeurMesure(murs.Type)), int(TGrandeur::Surface));
    }

    // Without a scale the value is in page units and nothing but a count can be written.
    void sansEchelle()
    {
        TMesure longueur;
        longueur.Points = pts({{0, 0}, {30, 40}});
        QCOMPARE(ValeurMesure(longueur, TEchelle()), 50.0);
        QCOMPARE(TexteMesure(longueur, TEchelle(), 2), QString());
        TMesure comptage;
        comptage.Type = TTypeMesure::Comptage;
        comptage.Points = pts({{0, 0}, {1, 1}});
        QCOMPARE(TexteMesure(comptage, TEchelle(), 2), QStringLiteral("2"));
    }

    void calibrationRefusee()
    {
        const TEchellePage page = TEchellePage::Calibrer({1, 1}, {1, 1}, 4.0);
        QCOMPARE(page.Mode, TModeEchelle::Aucune);
        QVERIFY(!page.Echelle().Definie());
    }
};

QTEST_APPLESS_MAIN(TestGeometrie)
#include "tst_geometrie.moc"
