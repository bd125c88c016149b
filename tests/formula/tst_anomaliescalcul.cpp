#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "formula/AnomaliesCalcul.h"

#include <QtTest>

namespace {

// One prestation (Id 7) and a section "Murs" holding a catalogue minute and a measured one,
// both with L and H and an active "Surface" L*H.
TMinutes *remplir(TToisage &doc, const QString &longueur)
{
    doc.ListUnite.Emplace(QStringLiteral("m2"), 2);
    doc.ListRubPres.Emplace(QStringLiteral("Peinture"))
        ->ListPrestation.Emplace(quint16(7), QStringLiteral("Murs"), QStringLiteral("m2"), Currency::fromInt(10),
                                 Currency(), Currency());
    TRubriqueMinutes *rubrique = doc.ListRubMin.Emplace(QStringLiteral("Murs"));
    for (int modele : {0, 1}) {
        TMinutes *m = rubrique->ListMinutes.Emplace(QStringLiteral("Mur"), QStringLiteral("Séjour"), modele);
        m->ListParam.Emplace(QStringLiteral("Longueur"), QStringLiteral("L"), QStringLiteral("m"),
                             modele == 0 ? QStringLiteral("abc") : longueur);
        m->ListParam.Emplace(QStringLiteral("Hauteur"), QStringLiteral("H"), QStringLiteral("m"), QStringLiteral("2"));
        m->ListCalcul.Emplace(QStringLiteral("Surface"), QStringLiteral("L*H"), 7, false, true);
    }
    return rubrique->ListMinutes.at(1);
}

} // namespace

class TestAnomaliesCalcul : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Every value the formula language cannot read is named; a sound value gives nothing,
    // and the catalogue minute's own bad default is never looked at.
    void valeurs_data()
    {
        QTest::addColumn<QString>("longueur");
        QTest::addColumn<QString>("message");
        QTest::newRow("correcte") << QStringLiteral("2,5") << QString();
        QTest::newRow("expression") << QStringLiteral("2,50+0,15") << QString();
        QTest::newRow("parenthese") << QStringLiteral("2,50+(0,15") << QStringLiteral("Nombre différent de parenthèses ouvrantes et fermantes");
        QTest::newRow("lettres") << QStringLiteral("abc") << QStringLiteral("Fonction ou constante inconnue");
        QTest::newRow("division") << QStringLiteral("5/0") << QStringLiteral("Division par zéro");
        QTest::newRow("vide") << QString() << QStringLiteral("\"L\" est inconnu dans le calcul -");
    }
    void valeurs()
    {
        QFETCH(QString, longueur);
        QFETCH(QString, message);
        TToisage doc;
        remplir(doc, longueur);
        const QList<AnomalieCalcul> anomalies = AnomaliesMesurees(doc);
        if (message.isEmpty()) {
            QVERIFY(anomalies.isEmpty());
            return;
        }
        QCOMPARE(anomalies.size(), 1);
        const AnomalieCalcul attendue{QStringLiteral("Murs"), QStringLiteral("Mur"), QStringLiteral("Séjour"),
                                      QStringLiteral("Surface"), message};
        QCOMPARE(anomalies.first().message, attendue.message);
        QVERIFY(anomalies.first() == attendue);
        QCOMPARE(TexteAnomalie(anomalies.first()), QStringLiteral("Mur [Séjour] : Surface : ") + message);
    }

    // Only what the computation counts is checked: inactive calculations are left out, a
    // missing target is named, and the lines keep the document's order.
    void selection()
    {
        TToisage doc;
        TMinutes *m = remplir(doc, QStringLiteral("2"));
        m->ListCalcul.Emplace(QStringLiteral("Inactif"), QStringLiteral("L/0"), 7, false, false);
        m->ListCalcul.Emplace(QStringLiteral("Sans cible"), QStringLiteral("L"), 99, false, true);
        m->ListCalcul.Emplace(QStringLiteral("Zéro"), QStringLiteral("L/0"), 7, false, true);
        const QList<AnomalieCalcul> anomalies = AnomaliesMesurees(doc);
        QCOMPARE(anomalies.size(), 2);
        QCOMPARE(anomalies.at(0).calcul, QStringLiteral("Sans cible"));
        QCOMPARE(anomalies.at(0).message, QStringLiteral("Prestation cible non defini. -"));
        QCOMPARE(anomalies.at(1).calcul, QStringLiteral("Zéro"));
        QCOMPARE(LignesAnomalies(anomalies).at(1),
                 QStringLiteral("Rubrique : Murs - Minute : Mur [Séjour] - Calcul : Zéro : Division par zéro"));
    }

    // The failing line still counts for 0, so the other lines of the quote stay right.
    void calculContinue()
    {
        TToisage doc;
        TMinutes *m = remplir(doc, QStringLiteral("5/0"));
        m->ListCalcul.Emplace(QStringLiteral("Plinthe"), QStringLiteral("H*3"), 7, false, true);
        QStringList liste;
        doc.CalculerToisage(liste, false);
        const TPrestation *p = doc.ListRubPres.at(0)->ListPrestation.at(0);
        QCOMPARE(p->ListDecompte.Count(), 2);
        QCOMPARE(p->ListDecompte.at(0)->Qte, Currency());
        QCOMPARE(p->Qte, 6.0f);
        QCOMPARE(AnomaliesMesurees(doc).size(), 1);
    }

    // An arithmetic fault names the minute, its location and the calculation that raised it.
    void faute_data()
    {
        QTest::addColumn<QString>("longueur");
        QTest::newRow("montant hors limites") << QStringLiteral("1e300");
        QTest::newRow("depassement") << QStringLiteral("exp(1000)");
    }
    void faute()
    {
        QFETCH(QString, longueur);
        TToisage doc;
        remplir(doc, longueur);
        QStringList liste;
        try {
            doc.CalculerToisage(liste, false);
            QFAIL("no fault raised");
        } catch (const FauteArithmetique &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Mur [Séjour] : Surface : Dépassement de capacité")),
                     qPrintable(e.message()));
        }
        // The check of the same value does not stop: the fault becomes an anomaly or passes,
        // the computation's message being the one that counts.
        const QList<AnomalieCalcul> anomalies = AnomaliesMesurees(doc);
        QVERIFY(anomalies.size() <= 1);
    }
};

QTEST_GUILESS_MAIN(TestAnomaliesCalcul)
#include "tst_anomaliescalcul.moc"
