// The sample models and project of the workspace: each reads back and writes the very same
// bytes, passes the check of its calculations, and is what its description produces today.
#include <QtTest>

#include "LancementCli.h"

namespace {

const QString DossierModeles = QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/modeles");
const QString DossierMetres = QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/metres");
const QString ProjetExemple = DossierMetres + QStringLiteral("/Exemple - Appartement Durand.ql2");

} // namespace

class TestModelesExemples : public QObject
{
    Q_OBJECT
private slots:
    void fichiers_data()
    {
        QTest::addColumn<QString>("nom");
        const QStringList noms = QDir(DossierModeles).entryList({QStringLiteral("*.qlm")}, QDir::Files, QDir::Name);
        QVERIFY(noms.size() >= 2);
        for (const QString &nom : noms)
            QTest::newRow(qPrintable(nom)) << nom;
    }

    // The files are French Windows files: Windows-1252, CR LF after every line, comma decimals.
    void fichiers()
    {
        QFETCH(QString, nom);
        const QByteArray octets = LireFichier(DossierModeles + QLatin1Char('/') + nom);
        QVERIFY(octets.endsWith("\r\n"));
        QCOMPARE(octets.count("\r\n"), octets.count('\n'));
        QCOMPARE(octets.count("\r\n"), octets.count('\r'));
        QVERIFY2(!octets.startsWith("\xEF\xBB\xBF"), "pas de marque d'ordre des octets");
        // "é" is one byte E9 in Windows-1252, two bytes C3 A9 in UTF-8.
        QVERIFY(octets.contains('\xE9'));
        QVERIFY(!octets.contains("\xC3\xA9"));
        QVERIFY(octets.contains("0317\r\n"));   // a model carries no date
        QVERIFY(octets.contains("\r\n10    h2\r\n"));
    }

    void relectureIdentique_data() { fichiers_data(); }
    void relectureIdentique()
    {
        QFETCH(QString, nom);
        for (const char *locale : {"fr_FR", "en_US"}) {
            QTemporaryDir dossier;
            const QString sortie = dossier.filePath(nom);
            const ResultatCli r = LancerCli({QStringLiteral("--locale"), QLatin1String(locale), QStringLiteral("resave"),
                                    DossierModeles + QLatin1Char('/') + nom, sortie});
            QVERIFY2(r.code == 0, qPrintable(r.erreur));
            // Under a dot locale the decimal separator of the numbers changes, nothing else.
            QByteArray attendu = LireFichier(DossierModeles + QLatin1Char('/') + nom);
            QByteArray obtenu = LireFichier(sortie);
            // resave reads into a plain document, which is not a model: the model's empty date
            // is read as today and written as such.
            const QDate jour = QDate::currentDate();
            const QByteArray dateDuJour = "\r\n0317" + QByteArray::number(jour.day()).rightJustified(2, ' ')
                + QByteArray::number(jour.month()).rightJustified(2, ' ') + QByteArray::number(jour.year()) + "\r\n";
            QVERIFY(obtenu.contains(dateDuJour));
            obtenu.replace(dateDuJour, "\r\n0317\r\n");
            if (qstrcmp(locale, "en_US") == 0) {
                attendu.replace(',', '.');
                obtenu.replace(',', '.');
            }
            QCOMPARE(obtenu, attendu);
        }
    }

    void controleSansAnomalie_data() { fichiers_data(); }
    void controleSansAnomalie()
    {
        QFETCH(QString, nom);
        for (const char *locale : {"fr_FR", "en_US"}) {
            const ResultatCli r = LancerCli({QStringLiteral("--locale"), QLatin1String(locale), QStringLiteral("check"),
                                    DossierModeles + QLatin1Char('/') + nom});
            QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreur));
            QCOMPARE(r.sortie, QString());
        }
    }

    // The committed files are exactly what the descriptions give, so neither drifts from the other.
    void generationAJour()
    {
        QTemporaryDir dossier;
        const ResultatCli r = LancerCli({QStringLiteral("--locale"), QStringLiteral("en_US"),
                                QStringLiteral("modeles-exemples"), dossier.path()});
        QVERIFY2(r.code == 0, qPrintable(r.erreur));
        for (const auto &[genere, engage] : {std::pair {QStringLiteral("Modeles"), DossierModeles},
                                            std::pair {QStringLiteral("Metres"), DossierMetres}}) {
            const QDir sortie(dossier.filePath(genere));
            const QStringList noms = sortie.entryList(QDir::Files, QDir::Name);
            QCOMPARE(noms, QDir(engage).entryList(QDir::Files, QDir::Name));
            for (const QString &nom : noms)
                QVERIFY2(LireFichier(sortie.filePath(nom)) == LireFichier(engage + QLatin1Char('/') + nom), qPrintable(nom));
        }
    }

    // The sample project reads back byte for byte and its total is the one worked out by hand:
    // 3 F x 95 + 47,43 m2 x (3,5 + 6,8) + 106,97 m2 x (5,4 + 17,5) + 42,12 m2 x (6,2 + 19,8)
    // + 16,8 ml x 9,8 + 4 U x (145 + 55) + 3 U x 85 + 150 + 120 = 5 807,902 before tax.
    void projetExemple()
    {
        QTemporaryDir dossier;
        const QString copie = dossier.filePath(QStringLiteral("copie.ql2"));
        const ResultatCli relu = LancerCli({QStringLiteral("--locale"), QStringLiteral("fr_FR"), QStringLiteral("resave"),
                                   ProjetExemple, copie});
        QVERIFY2(relu.code == 0, qPrintable(relu.erreur));
        QCOMPARE(LireFichier(copie), LireFichier(ProjetExemple));

        const ResultatCli controle = LancerCli({QStringLiteral("check"), ProjetExemple});
        QCOMPARE(controle.code, 0);
        QCOMPARE(controle.sortie, QString());

        const ResultatCli calcul = LancerCli({QStringLiteral("--locale"), QStringLiteral("fr_FR"), QStringLiteral("compute"),
                                     ProjetExemple, QStringLiteral("--json")});
        QVERIFY2(calcul.code == 0, qPrintable(calcul.erreur));
        // Amounts are written as exact decimals: read them as text, not as doubles. The sum of the
        // printed lines: 47,43 m2 × 3,50 € counts 166,01 €.
        QVERIFY2(calcul.sortie.contains(QRegularExpression(QStringLiteral("\"ht\":\\s*5807\\.91[,\\s]"))),
                 qPrintable(calcul.sortie.left(200)));
        QVERIFY(calcul.sortie.contains(QRegularExpression(QStringLiteral("\"tva_taux\":\\s*10\\.0000[,\\s]"))));
        const QJsonObject total = QJsonDocument::fromJson(calcul.sortie.toUtf8()).object();
        QCOMPARE(total.value(QLatin1String("rubriques")).toArray().size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestModelesExemples)
#include "tst_modelesexemples.moc"
