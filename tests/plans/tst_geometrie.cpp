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

    void texteLongueur_data()
    {
        QTest::addColumn<QList<double>>("segments");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("en");
        QTest::newRow("trois murs") << QList<double>{4.2, 3.15, 4.2} << "4,20+3,15+4,20" << "4.20+3.15+4.20";
        QTest::newRow("arrondi au centimetre") << QList<double>{4.19996, 3.1549, 0.004} << "4,20+3,15+0,00"
                                               << "4.20+3.15+0.00";
        QTest::newRow("un segment") << QList<double>{12.345678} << "12,35" << "12.35";
        QTest::newRow("grand") << QList<double>{1234.5} << "1234,50" << "1234.50";
        QTest::newRow("aucun") << QList<double>{} << "" << "";
    }
    void texteLongueur()
    {
        QFETCH(QList<double>, segments);
        QFETCH(QString, fr);
        QFETCH(QString, en);
        QCOMPARE(TexteFormule::Longueur(segments), fr);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(TexteFormule::Longueur(segments), en);
    }

    void texteSurface_data()
    {
        QTest::addColumn<double>("aire");
        QTest::addColumn<QList<double>>("deductions");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("piece moins porte") << 18.4213 << QList<double>{1.8899} << 2 << "18,42-1,89";
        QTest::newRow("sans deduction") << 18.4213 << QList<double>{} << 2 << "18,42";
        QTest::newRow("deux trous") << 30.0 << QList<double>{1.5, 0.25} << 2 << "30,00-1,50-0,25";
        QTest::newRow("unite sans decimale") << 18.6 << QList<double>{1.4} << 0 << "19-1";
        QTest::newRow("trois decimales") << 2.34567 << QList<double>{0.1} << 3 << "2,346-0,100";
    }
    void texteSurface()
    {
        QFETCH(double, aire);
        QFETCH(QList<double>, deductions);
        QFETCH(int, decimales);
        QFETCH(QString, attendu);
        QCOMPARE(TexteFormule::Surface(aire, deductions, decimales), attendu);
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
        const double m = MetreAu50;
        const TPolyligne piece = pts({{0, 0}, {4.2 * m, 0}, {4.2 * m, 3.15 * m}, {0, 3.15 * m}});
        QTest::newRow("murs") << int(TTypeMesure::Longueur) << pts({{0, 3.15 * m}, {0, 0}, {4.2 * m, 0}, {4.2 * m, 3.15 * m}})
                              << QList<TPolyligne>{} << 10.5 << "3,15+4,20+3,15";
        QTest::newRow("perimetre") << int(TTypeMesure::Perimetre) << piece << QList<TPolyligne>{} << 14.7
                                   << "4,20+3,15+4,20+3,15";
        QTest::newRow("sol") << int(TTypeMesure::Surface) << piece << QList<TPolyligne>{} << 13.23 << "13,23";
        const TPolyligne porte = pts({{m, 0}, {1.9 * m, 0}, {1.9 * m, 2.1 * m}, {m, 2.1 * m}});
        QTest::newRow("mur moins porte") << int(TTypeMesure::Surface) << piece << QList<TPolyligne>{porte}
                                         << 13.23 - 1.89 << "13,23-1,89";
        QTest::newRow("prises") << int(TTypeMesure::Comptage) << pts({{1, 1}, {2, 2}, {3, 3}}) << QList<TPolyligne>{}
                                << 3.0 << "3";
    }
    void mesureDePiece()
    {
        QFETCH(int, type);
        QFETCH(TPolyligne, points);
        QFETCH(QList<TPolyligne>, deductions);
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        TMesure mesure;
        mesure.Type = TTypeMesure(type);
        mesure.Points = points;
        mesure.Deductions = deductions;
        const TEchelle echelle = TEchellePage::Imprimee(50).Echelle();
        QVERIFY(qAbs(ValeurMesure(mesure, echelle) - valeur) < 1e-9);
        QCOMPARE(TexteMesure(mesure, echelle, 2), texte);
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
