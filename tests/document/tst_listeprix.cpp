// Reading price lists: prices, column headers, encodings, separators, refusals.
#include <QtTest>

#include "common/Erreurs.h"
#include "common/Windows1252.h"
#include "document/ListePrix.h"

class TestListePrix : public QObject
{
    Q_OBJECT
private slots:
    void prix_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("lecture");  // TLecturePrix
        QTest::addColumn<qint64>("brut");
        const int lu = int(TLecturePrix::Lu), illisible = int(TLecturePrix::Illisible),
                  hors = int(TLecturePrix::HorsLimites);
        QTest::newRow("virgule") << QStringLiteral("12,50") << lu << qint64(125000);
        QTest::newRow("point") << QStringLiteral("12.5") << lu << qint64(125000);
        QTest::newRow("entier") << QStringLiteral("7") << lu << qint64(70000);
        QTest::newRow("blancs et euro") << QStringLiteral(" 1 234,56 € ") << lu << qint64(12345600);
        QTest::newRow("insécable") << QStringLiteral("1\u00A0234,5") << lu << qint64(12345000);
        QTest::newRow("fine insécable") << QStringLiteral("2\u202F500,00\u00A0€") << lu << qint64(25000000);
        QTest::newRow("euro collé") << QStringLiteral("3000.25€") << lu << qint64(30002500);
        QTest::newRow("négatif") << QStringLiteral("-3,5") << lu << qint64(-35000);
        QTest::newRow("plus") << QStringLiteral("+4") << lu << qint64(40000);
        QTest::newRow("sans entier") << QStringLiteral(",5") << lu << qint64(5000);
        QTest::newRow("cinquième décimale, demi") << QStringLiteral("0,00005") << lu << qint64(1);
        QTest::newRow("cinquième décimale, demi après impair") << QStringLiteral("0,00015") << lu << qint64(2);
        QTest::newRow("cinquième décimale, négatif") << QStringLiteral("-0,00005") << lu << qint64(-1);
        QTest::newRow("au-delà de la moitié") << QStringLiteral("0,000051") << lu << qint64(1);
        QTest::newRow("maximum") << QStringLiteral("99 999 999,99") << lu << qint64(999999999900);
        QTest::newRow("minimum") << QStringLiteral("-9 999 999,99") << lu << qint64(-99999999900);
        QTest::newRow("sous le minimum") << QStringLiteral("-10 000 000") << hors << qint64(0);
        QTest::newRow("juste au-delà") << QStringLiteral("99 999 999,991") << hors << qint64(0);
        QTest::newRow("cent millions") << QStringLiteral("100 000 000") << hors << qint64(0);
        QTest::newRow("très long") << QStringLiteral("12345678901234567890") << hors << qint64(0);
        QTest::newRow("lettres") << QStringLiteral("abc") << illisible << qint64(0);
        QTest::newRow("deux marques") << QStringLiteral("1.234,50") << illisible << qint64(0);
        QTest::newRow("deux virgules") << QStringLiteral("12,5,0") << illisible << qint64(0);
        QTest::newRow("euro seul") << QStringLiteral("€") << illisible << qint64(0);
        QTest::newRow("signe seul") << QStringLiteral("-") << illisible << qint64(0);
        QTest::newRow("exposant") << QStringLiteral("1e3") << illisible << qint64(0);
        QTest::newRow("euro devant") << QStringLiteral("€ 12") << illisible << qint64(0);
    }
    void prix()
    {
        QFETCH(QString, texte);
        QFETCH(int, lecture);
        QFETCH(qint64, brut);
        Currency valeur = Currency::fromRaw(-1);
        QCOMPARE(int(LirePrix(texte, valeur)), lecture);
        if (lecture == int(TLecturePrix::Lu))
            QCOMPARE(valeur.raw(), brut);
    }

    void colonnes_data()
    {
        QTest::addColumn<QString>("entete");
        QTest::addColumn<int>("colonne");
        QTest::newRow("rubrique") << QStringLiteral("RUBRIQUE") << int(TColonnePrix::Rubrique);
        QTest::newRow("section") << QStringLiteral(" Section ") << int(TColonnePrix::Rubrique);
        QTest::newRow("texte") << QStringLiteral("Texte") << int(TColonnePrix::Texte);
        QTest::newRow("désignation") << QStringLiteral("DÉSIGNATION") << int(TColonnePrix::Texte);
        QTest::newRow("libellé sans accent") << QStringLiteral("libelle") << int(TColonnePrix::Texte);
        QTest::newRow("unité") << QStringLiteral("Unité") << int(TColonnePrix::Unite);
        QTest::newRow("prix de vente") << QStringLiteral("Prix  de Vente") << int(TColonnePrix::PrixVente);
        QTest::newRow("pv espacé") << QStringLiteral("P V") << int(TColonnePrix::PrixVente);
        QTest::newRow("prix") << QStringLiteral("prix") << int(TColonnePrix::PrixVente);
        QTest::newRow("prix de revient") << QStringLiteral("PRIXDEREVIENT") << int(TColonnePrix::PrixRevient);
        QTest::newRow("pr") << QStringLiteral("Pr") << int(TColonnePrix::PrixRevient);
        QTest::newRow("autre") << QStringLiteral("Prix HT") << int(TColonnePrix::Aucune);
        QTest::newRow("vide") << QString() << int(TColonnePrix::Aucune);
    }
    void colonnes()
    {
        QFETCH(QString, entete);
        QFETCH(int, colonne);
        QCOMPARE(int(ReconnaitreColonnePrix(entete)), colonne);
    }

    // Encodings and separators are told from the bytes alone.
    void detection_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<int>("encodage");
        QTest::addColumn<QString>("texte");
        const QString coeur = QStringLiteral("Cœur de porte à 5 €");
        const QByteArray utf8 = QByteArray("Libellé;PV\r\n") + coeur.toUtf8() + ";12\r\n";
        QTest::newRow("utf-8 avec marque") << QByteArray("\xEF\xBB\xBF") + utf8 << QStringLiteral(";")
                                           << int(TEncodageTexte::Utf8) << coeur;
        QTest::newRow("utf-8 sans marque") << utf8 << QStringLiteral(";") << int(TEncodageTexte::Utf8) << coeur;
        QTest::newRow("windows-1252") << EncoderWindows1252(QStringLiteral("Libellé,PV\n\"") + coeur + QStringLiteral("\",\"12,5\"\n"))
                                      << QStringLiteral(",") << int(TEncodageTexte::Windows1252) << coeur;
        QTest::newRow("tabulation") << QByteArray("Texte\tPrix\nPose\t3,5\n") << QStringLiteral("\t")
                                    << int(TEncodageTexte::Utf8) << QStringLiteral("Pose");
        QTest::newRow("virgules dans les guillemets de l'en-tête")
            << QByteArray("\"Prix, HT\";Texte;PV\n;Pose;1\n") << QStringLiteral(";") << int(TEncodageTexte::Utf8)
            << QStringLiteral("Pose");
    }
    void detection()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, separateur);
        QFETCH(int, encodage);
        QFETCH(QString, texte);
        const TListePrix liste = LireListePrix(octets);
        QCOMPARE(QString(liste.separateur), separateur);
        QCOMPARE(int(liste.encodage), encodage);
        QCOMPARE(liste.refus.size(), 0);
        QCOMPARE(liste.lignes.size(), 1);
        QCOMPARE(liste.lignes.first().texte, texte);
        QVERIFY(liste.lignes.first().aPrixV);
    }

    // Line numbers count physical lines: blank lines and line breaks inside quotes too.
    void numerosDeLigne()
    {
        const QByteArray octets("\r\nTexte;Unité;PV;PR\r\n;m2;3\r\n\r\n\"Deux\r\nlignes\";m2;abc\r\nPose;mètres;1\r\n"
                                "Dépose;U;1;100000000\r\nFin;U;;\r\n");
        const TListePrix liste = LireListePrix(octets);
        QCOMPARE(liste.refus.size(), 4);
        QCOMPARE(liste.refus.at(0).ligne, 3);
        QCOMPARE(liste.refus.at(0).raison, QStringLiteral("texte vide"));
        QCOMPARE(liste.refus.at(1).ligne, 5);
        QCOMPARE(liste.refus.at(1).raison, QStringLiteral("prix de vente illisible : « abc »"));
        QCOMPARE(liste.refus.at(2).ligne, 7);
        QCOMPARE(liste.refus.at(2).raison, QStringLiteral("unité « mètres » trop longue (5 caractères au plus)"));
        QCOMPARE(liste.refus.at(3).ligne, 8);
        QCOMPARE(liste.refus.at(3).raison, QStringLiteral("prix de revient hors limites (-9 999 999,99 à 99 999 999,99) : « 100000000 »"));
        QCOMPARE(liste.lignes.size(), 1);
        QCOMPARE(liste.lignes.first().ligne, 9);
        QVERIFY(!liste.lignes.first().aPrixV);
        QVERIFY(!liste.lignes.first().aPrixR);
    }

    void sansColonneTexte_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("blancs") << QByteArray("\r\n  \r\n");
        QTest::newRow("pas de texte") << QByteArray("Rubrique;Unité;PV\nA;m2;3\n");
    }
    void sansColonneTexte()
    {
        QFETCH(QByteArray, octets);
        QVERIFY_THROWS_EXCEPTION(ErreurConversion, LireListePrix(octets));
    }
};

QTEST_GUILESS_MAIN(TestListePrix)
#include "tst_listeprix.moc"
