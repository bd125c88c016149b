#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "LancementCli.h"

namespace {

using Resultat = ResultatCli;

Resultat lancer(const QStringList &arguments)
{
    return LancerCli(QStringList{QStringLiteral("--locale"), QStringLiteral("fr_FR")} + arguments);
}

const QString Fixture = QStringLiteral(QUANTELIO_FIXTURES "/formula/calcul.ql2");

// A measured minute with L worth 1000 whose formulas are given.
QString projetAvecFormules(const QTemporaryDir &dir, const QStringList &formules)
{
    QByteArray contenu = "04Murs\r\n0500000000000100003MurCuisine\r\n06    L    m00008Longueur1000\r\n";
    for (const QString &f : formules)
        contenu += "07    7NO00001C" + f.toLatin1() + "\r\n";
    contenu += "08Peinture\r\n0900007   m200000010,00000000000,00000000006,000Murs\r\n10   m22\r\n";
    const QString chemin = dir.filePath(QStringLiteral("faute.ql2"));
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenu);
    return chemin;
}

} // namespace

class TestCalcul : public QObject
{
    Q_OBJECT
private slots:
    void computeJson()
    {
        // The measured minute's third calculation targets no prestation: the results are
        // printed all the same, the anomaly is named and the status says so.
        const Resultat r = lancer({QStringLiteral("compute"), Fixture, QStringLiteral("--json")});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.erreur, QStringLiteral("anomalie : Mur [Séjour] : Cible absente : Prestation cible non defini. -\n"));
        QCOMPARE(r.sortie, QStringLiteral(
            "{\n"
            "  \"ht\": 41.25,\n"
            "  \"tva_taux\": 20.0000,\n"
            "  \"pourcent\": 10.0000,\n"
            "  \"tva\": 8.25,\n"
            "  \"ttc\": 49.50,\n"
            "  \"rubriques\": [\n"
            "    {\"index\": 0, \"texte\": \"Peinture\",\n"
            "     \"prestations\": [\n"
            "        {\"index\": 0, \"id\": 7, \"texte\": \"Peinture des murs\", \"unite\": \"m2\", \"decimales\": 2, "
            "\"qte\": 3.75, \"prixV\": 10.0000, \"prixR\": 6.0000, \"qte_comptee\": 3.75, "
            "\"prix_unitaire\": 11.00, \"total\": 41.25, \"total_revient\": 22.50,\n"
            "         \"decomptes\": [\n"
            "           {\"localisation\": \"Séjour\", \"decompte\": \"2,5*(1+0,5)\", \"qte\": 3.7500}]}],\n"
            "     \"sous_total\": 41.25}\n"
            "  ],\n"
            "  \"anomalies\": [\n"
            "    {\"rubrique\": \"Murs\", \"minute\": \"Mur\", \"localisation\": \"Séjour\", "
            "\"calcul\": \"Cible absente\", \"message\": \"Prestation cible non defini. -\"}\n"
            "  ]\n"
            "}\n"));
        QJsonParseError erreur;
        QJsonDocument::fromJson(r.sortie.toUtf8(), &erreur);
        QCOMPARE(erreur.error, QJsonParseError::NoError);
    }

    void computeTableau()
    {
        const Resultat r = lancer({QStringLiteral("compute"), Fixture});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.erreur, QStringLiteral("anomalie : Mur [Séjour] : Cible absente : Prestation cible non defini. -\n"));
        QVERIFY(r.sortie.contains(QStringLiteral("Séjour | 2,5*(1+0,5) | 3.7500\n")));
        // Each line with its raised unit price and total, each section with its subtotal.
        QVERIFY(r.sortie.contains(QStringLiteral("  [7] Peinture des murs : 3.75 m2 x 11.00 = 41.25\n")));
        QVERIFY(r.sortie.contains(QStringLiteral("  Sous-total : 41.25\n")));
        QVERIFY(r.sortie.contains(QStringLiteral("Total HT : 41.25\n")));
        QVERIFY(r.sortie.contains(QStringLiteral("Total TTC : 49.50\n")));
    }

    void check()
    {
        const Resultat r = lancer({QStringLiteral("check"), Fixture});
        QCOMPARE(r.sortie, QStringLiteral("Rubrique : Murs\n Minutes : Mur\n  Calcul : Cible absente\n"
                                          "  Anomalie(s) : Prestation cible non defini. - \n"
                                          "Rubrique : Murs\n Minutes : Plafond\n  Calcul : Double\n"
                                          "  Anomalie(s) :  \"X\" est inconnu dans le calcul - \n"));
        QCOMPARE(r.code, 1);
    }

    void checkSansAnomalie()
    {
        QTemporaryDir dir;
        const Resultat r = lancer({QStringLiteral("check"), projetAvecFormules(dir, {QStringLiteral("L*2")})});
        QCOMPARE(r.sortie, QString());
        QCOMPARE(r.code, 0);
    }

    // An arithmetic fault ends the run: the check prints what it found before it.
    void fautes()
    {
        QTemporaryDir dir;
        const QString chemin = projetAvecFormules(dir, {QStringLiteral("L*"), QStringLiteral("exp(L)"),
                                                        QStringLiteral("X")});
        const Resultat c = lancer({QStringLiteral("check"), chemin});
        QCOMPARE(c.code, 1);
        QVERIFY(c.sortie.startsWith(QStringLiteral("Rubrique : Murs\n Minutes : Mur\n  Calcul : C\n"
                                                   "  Anomalie(s) : Symbole non permis en fin ou en début\n"
                                                   "faute : Dépassement de capacité")));
        const Resultat r = lancer({QStringLiteral("compute"), chemin, QStringLiteral("--json")});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.sortie, QString());
        QVERIFY2(r.erreur.startsWith(QStringLiteral("faute : Mur [Cuisine] : C : Dépassement de capacité")),
                 qPrintable(r.erreur));
    }

    // Values a formula cannot read: one line each on standard error, in the document's order,
    // the results still printed with those lines counted for 0.
    void computeAnomalies()
    {
        QTemporaryDir dir;
        const QString chemin = projetAvecFormules(dir, {QStringLiteral("L*2"), QStringLiteral("L/0"),
                                                        QStringLiteral("(L")});
        const Resultat r = lancer({QStringLiteral("compute"), chemin});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.erreur, QStringLiteral("anomalie : Mur [Cuisine] : C : Division par zéro\n"
                                          "anomalie : Mur [Cuisine] : C : Nombre différent de parenthèses ouvrantes et fermantes\n"));
        QVERIFY(r.sortie.contains(QStringLiteral("Total HT : 20000.00\n")));

        const Resultat j = lancer({QStringLiteral("compute"), chemin, QStringLiteral("--json")});
        QCOMPARE(j.code, 1);
        QJsonParseError erreur;
        const QJsonObject o = QJsonDocument::fromJson(j.sortie.toUtf8(), &erreur).object();
        QCOMPARE(erreur.error, QJsonParseError::NoError);
        const QJsonArray anomalies = o.value(QStringLiteral("anomalies")).toArray();
        QCOMPARE(anomalies.size(), 2);
        QCOMPARE(anomalies.at(1).toObject().value(QStringLiteral("message")).toString(), QStringLiteral("Nombre différent de parenthèses ouvrantes et fermantes"));
        QCOMPARE(anomalies.at(1).toObject().value(QStringLiteral("localisation")).toString(), QStringLiteral("Cuisine"));
        QCOMPARE(o.value(QStringLiteral("ht")).toDouble(), 20000.0);
    }

    // The export and the report are still written, but never leave out a calculation silently.
    void sortiesAvecAnomalies_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("sortie");
        QTest::newRow("export csv") << QStringLiteral("export") << QStringLiteral("sortie.csv");
        QTest::newRow("export xlsx") << QStringLiteral("export") << QStringLiteral("sortie.xlsx");
        QTest::newRow("report pdf") << QStringLiteral("report") << QStringLiteral("sortie.pdf");
    }

    void sortiesAvecAnomalies()
    {
        QFETCH(QString, commande);
        QFETCH(QString, sortie);
        QTemporaryDir dir;
        const QString chemin = projetAvecFormules(dir, {QStringLiteral("L*2"), QStringLiteral("L/0")});
        const QString fichier = dir.filePath(sortie);
        const Resultat r = lancer({commande, chemin, fichier});
        QVERIFY2(r.erreur.contains(QStringLiteral("anomalie : Mur [Cuisine] : C : Division par zéro\n")),
                 qPrintable(r.erreur));
        QCOMPARE(r.code, 0);
        QVERIFY(QFileInfo(fichier).size() > 0);
    }

    void computeSansAnomalie()
    {
        QTemporaryDir dir;
        const Resultat r = lancer({QStringLiteral("compute"), projetAvecFormules(dir, {QStringLiteral("L*2")}),
                                   QStringLiteral("--json")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.erreur, QString());
        QVERIFY(r.sortie.endsWith(QStringLiteral("  \"anomalies\": []\n}\n")));
    }

    // Every command that reads a project names the damaged file before the reader's line.
    void fichierEndommage_data()
    {
        QTest::addColumn<QStringList>("commande");
        QTest::newRow("compute") << QStringList{QStringLiteral("compute")};
        QTest::newRow("compute json") << QStringList{QStringLiteral("compute"), QStringLiteral("--json")};
        QTest::newRow("check") << QStringList{QStringLiteral("check")};
        QTest::newRow("export") << QStringList{QStringLiteral("export"), QStringLiteral("sortie.csv")};
        QTest::newRow("report") << QStringList{QStringLiteral("report"), QStringLiteral("sortie.pdf")};
    }
    void fichierEndommage()
    {
        QFETCH(QStringList, commande);
        QTemporaryDir dir;
        const QString chemin = dir.filePath(QStringLiteral("abîmé.ql2"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("04Murs\r\n06    L    m00008Longueur2,5\r\n");
        f.close();
        QStringList arguments{commande.first(), chemin};
        for (const QString &suite : commande.mid(1))
            arguments << (suite.startsWith(QLatin1String("--")) ? suite : dir.filePath(suite));
        const Resultat r = lancer(arguments);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.erreur.startsWith(QStringLiteral("erreur : Le fichier « abîmé.ql2 » est endommagé : Ligne 2 : ")),
                 qPrintable(r.erreur));
        QCOMPARE(r.sortie, QString());
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("check sans fichier") << QStringList{QStringLiteral("check")};
        QTest::newRow("compute sans fichier") << QStringList{QStringLiteral("compute"), QStringLiteral("--json")};
        QTest::newRow("option inconnue") << QStringList{QStringLiteral("compute"), Fixture, QStringLiteral("--xml")};
        QTest::newRow("fichier absent") << QStringList{QStringLiteral("compute"), QStringLiteral("/nulle/part.ql2")};
        QTest::newRow("check absent") << QStringList{QStringLiteral("check"), QStringLiteral("/nulle/part.ql2")};
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        const Resultat r = lancer(arguments);
        QCOMPARE(r.code, 2);
        QVERIFY(r.erreur.contains(QStringLiteral("erreur : ")));
        QCOMPARE(r.sortie, QString());
    }
};

QTEST_GUILESS_MAIN(TestCalcul)
#include "tst_calcul.moc"
