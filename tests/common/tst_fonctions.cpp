/*
 * Checks the shared helpers: fixed-width number, amount and date text; decimal text read and
 * written; control characters quoted in messages; Windows-1252 and byte-order-marked text; folder
 * listings of styles and files; settings files; and the image set chosen for a style. Each test
 * runs under the French locale set by init and is returned to C by cleanup. A row may switch the
 * locale to English to show which results follow the locale and which do not.
 */
#include "common/Enumerations.h"
#include "common/Erreurs.h"
#include "common/FichierIni.h"
#include "common/FichierTexte.h"
#include "common/Fonctions.h"
#include "common/Windows1252.h"

#include <QtTest>

#include <QTemporaryDir>

class TestFonctions : public QObject
{
    Q_OBJECT
private slots:
    // init and cleanup run around each data row, so a row that switches to English does not carry
    // over to the next row.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formatEntier_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<qint64>("valeur");
        QTest::addColumn<QString>("attendu");
        // Values are zero-padded to the width and never cut: 123 in width 2 stays 123.
        QTest::newRow("2, 3") << 2 << qint64(3) << "03";
        QTest::newRow("12, 1") << 12 << qint64(1) << "000000000001";
        QTest::newRow("trop large") << 2 << qint64(123) << "123";
        // The width counts digits only; the minus goes in front, so -3 in width 2 gives three
        // characters.
        QTest::newRow("negatif") << 2 << qint64(-3) << "-03";
        QTest::newRow("zero") << 5 << qint64(0) << "00000";
    }
    void formatEntier()
    {
        QFETCH(int, largeur);
        QFETCH(qint64, valeur);
        QFETCH(QString, attendu);
        QCOMPARE(FormatEntier(largeur, valeur), attendu);
    }

    void cadrerDroite()
    {
        // Pads with spaces on the left; a longer text is left as it is, and an empty text gives
        // only spaces.
        QCOMPARE(CadrerDroite(5, QStringLiteral("m2")), QStringLiteral("   m2"));
        QCOMPARE(CadrerDroite(2, QStringLiteral("123")), QStringLiteral("123"));
        QCOMPARE(CadrerDroite(3, QString()), QStringLiteral("   "));
    }

    void formatMontant_data()
    {
        QTest::addColumn<qint64>("brut");
        QTest::addColumn<bool>("virgule");
        QTest::addColumn<QString>("attendu");
        // Three decimals in twelve characters, zero-padded on the left: raw 12345000 is 1234.5,
        // which gives 00001234,500.
        QTest::newRow("1234,5") << qint64(12345000) << true << "00001234,500";
        // The minus sits after the padding zeros, not before them.
        QTest::newRow("-12,3") << qint64(-123000) << true << "00000-12,300";
        QTest::newRow("zero") << qint64(0) << true << "00000000,000";
        QTest::newRow("0,0004") << qint64(4) << true << "00000000,000";
        QTest::newRow("19,99") << qint64(199900) << true << "00000019,990";
        QTest::newRow("12,3456") << qint64(123456) << true << "00000012,346";
        // Raw 123445 is 12.3445; the half goes to the even digit, giving 12,344, while 123455
        // gives 12,346.
        QTest::newRow("demi vers pair bas") << qint64(123445) << true << "00000012,344";
        QTest::newRow("demi vers pair haut") << qint64(123455) << true << "00000012,346";
        // -0.0004 rounds to zero, which is written with no minus.
        QTest::newRow("-0,0004 sans signe") << qint64(-4) << true << "00000000,000";
        // The decimal mark follows the default locale: a point under English, a comma under
        // French.
        QTest::newRow("point") << qint64(12345000) << false << "00001234.500";
        // An amount past twelve characters is written whole, not cut.
        QTest::newRow("trop long") << qint64(1234567890000000) << true << "123456789000,000";
    }
    void formatMontant()
    {
        QFETCH(qint64, brut);
        QFETCH(bool, virgule);
        QFETCH(QString, attendu);
        if (!virgule)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(FormatMontant(Currency::fromRaw(brut)), attendu);
    }

    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("texte");
        // Day and month are padded with a space and the year with zeros: 5 March 2024 gives 5,
        // then 3, then 2024, each day and month taking two characters.
        QTest::newRow("5 mars") << QDate(2024, 3, 5) << " 5 32024";
        QTest::newRow("31 decembre") << QDate(1999, 12, 31) << "31121999";
        QTest::newRow("date zero") << QDate() << "30121899";
        QTest::newRow("an 999") << QDate(999, 1, 2) << " 2 10999";
        QTest::newRow("an 1") << QDate(1, 12, 31) << "31120001";
        QTest::newRow("an 9999") << QDate(9999, 12, 31) << "31129999";
    }
    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, texte);
        QCOMPARE(FormatDate(date), texte);
        QCOMPARE(LireDate(texte), date.isValid() ? date : QDate(1899, 12, 30));
    }

    void lireDateErreurs_data()
    {
        QTest::addColumn<QString>("texte");
        // Each row must raise ErreurConversion: an impossible day, letters, empty text, month 13,
        // year 0000, a minus in the year, or a year of only three digits.
        QTest::newRow("31 fevrier") << "31022024";
        QTest::newRow("lettres") << "aa032024";
        QTest::newRow("vide") << "";
        QTest::newRow("mois 13") << " 1132024";
        QTest::newRow("annee zero") << " 1 10000";
        QTest::newRow("annee negative") << " 1 1-999";
        QTest::newRow("annee coupee") << " 1 1202";
    }

    // A year the four digits cannot hold is written as the zero date, which reads back.
    void anneesHorsFormat_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("an -5") << QDate(-5, 3, 1);
        QTest::newRow("an 10000") << QDate(10000, 1, 1);
    }
    void anneesHorsFormat()
    {
        QFETCH(QDate, date);
        // Both years fall outside four digits, and both are written as the zero date.
        QCOMPARE(FormatDate(date), QStringLiteral("30121899"));
        QCOMPARE(LireDate(FormatDate(date)), QDate(1899, 12, 30));
    }

    // Control characters of a damaged file are quoted as \xNN, never raw.
    void texteLisible_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("ordinaire") << QStringLiteral("a é€") << QStringLiteral("a é€");
        // NUL and tab are control characters too and are quoted like the others.
        QTest::newRow("nul et tabulation") << QStringLiteral("a") + QChar(0) + QStringLiteral("b\t")
                                          << QStringLiteral("a\\x00b\\x09");
        QTest::newRow("echappement et suppression") << QString(QChar(0x1B)) + QChar(0x7F) << QStringLiteral("\\x1B\\x7F");
        // The range from 0x80 to 0x9F is quoted, while 0xA0, just past it, is kept as it is.
        QTest::newRow("controle C1") << QString(QChar(0x81)) + QChar(0x9F) + QChar(0xA0) << QStringLiteral("\\x81\\x9F") + QChar(0xA0);
    }
    void texteLisible()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(TexteLisible(texte), attendu);
        // None of these texts is an integer, so each must fail to convert, and the message quotes
        // the text in its readable form.
        QVERIFY_THROWS_EXCEPTION(ErreurConversion, ConvertirEntier(texte));
        try {
            ConvertirEntier(texte);
        } catch (const ErreurConversion &e) {
            QVERIFY2(e.message().contains(attendu), qPrintable(e.message()));
        }
    }
    void lireDateErreurs()
    {
        QFETCH(QString, texte);
        QVERIFY_THROWS_EXCEPTION(ErreurConversion, LireDate(texte));
    }

    void formatDecimal_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("taux") << 20.0 << 2 << "20,00";
        // No thousands separators appear, even under the French locale.
        QTest::newRow("sans groupes") << 1234567.891 << 2 << "1234567,89";
        // Twelve decimals are asked for, but only ten significant digits are kept and the rest are
        // written as zeros.
        QTest::newRow("dix chiffres") << 1.23456789012345 << 12 << "1,234567890000";
        QTest::newRow("zero decimale") << 5.5 << 0 << "6";
    }
    void formatDecimal()
    {
        QFETCH(double, valeur);
        QFETCH(int, decimales);
        QFETCH(QString, attendu);
        QCOMPARE(FormatDecimal(valeur, decimales), attendu);
    }

    void texteEnNombre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("attendu");
        QTest::newRow("00,5") << "00,5" << 0.5;
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("-0,25") << "-0,25" << -0.25;
        // Reading stops at the first character that cannot belong to a number, so 12abc reads as
        // 12.
        QTest::newRow("12abc") << "12abc" << 12.0;
        QTest::newRow("-") << "-" << 0.0;
        QTest::newRow("vide") << "" << 0.0;
        // Spaces and the euro sign are ignored, and a comma or a point is each accepted as the
        // decimal mark.
        QTest::newRow("euros et blancs") << "1 234,50 €" << 1234.5;
        QTest::newRow("point") << "1234.5" << 1234.5;
        // A text holding both a point and a comma reads as 0, as do a minus in the middle and 400
        // nines.
        QTest::newRow("deux marques") << "1.234,5" << 0.0;
        // An amount as the file writes it, with zeros before the minus, reads back as -12.3.
        QTest::newRow("montant du fichier") << "00000-12,300" << -12.3;
        QTest::newRow("moins au milieu") << "12-3" << 0.0;
        QTest::newRow("chiffres sans fin") << QString(400, QLatin1Char('9')) << 0.0;
    }
    void texteEnNombre()
    {
        QFETCH(QString, texte);
        QFETCH(double, attendu);
        QCOMPARE(TexteEnNombre(texte), attendu);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The same results are required under English, so reading does not depend on the locale.
        QCOMPARE(TexteEnNombre(texte), attendu);
    }

    void windows1252()
    {
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(char(i));
        // Decoding all 256 bytes and encoding them back must give the same bytes, so each byte
        // maps to its own character.
        const QString texte = DecoderWindows1252(tous);
        QCOMPARE(texte.at(0x80), QChar(0x20AC));
        QCOMPARE(texte.at(0x9C), QChar(0x0153));
        QCOMPARE(texte.at(0x92), QChar(0x2019));
        QCOMPARE(texte.at(0xE9), QChar(0x00E9));
        bool ok = false;
        QCOMPARE(EncoderWindows1252(texte, &ok), tous);
        QVERIFY(ok);
        QVERIFY(!EncodableWindows1252(QStringLiteral("a≤b")));
        // A character outside the code page is written as a question mark, and ok is set to false.
        QCOMPARE(EncoderWindows1252(QStringLiteral("a≤b"), &ok), QByteArray("a?b"));
        QVERIFY(!ok);
    }

    void marquesEtLignes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("encodage");
        QTest::addColumn<QStringList>("lignes");
        const QStringList ab{QStringLiteral("é"), QString(), QStringLiteral("b")};
        // Without a byte-order mark the text is taken as Windows-1252. A final line end adds no
        // empty line, but the blank line in the middle is kept.
        QTest::newRow("ansi crlf") << QByteArray("\xE9\r\n\r\nb\r\n") << int(TEncodageTexte::Windows1252) << ab;
        // LF and CR each end a line on their own, so LF followed by CR makes two line ends, the
        // second giving the empty middle line.
        QTest::newRow("cr et lf melanges") << QByteArray("\xE9\n\rb") << int(TEncodageTexte::Windows1252) << ab;
        // The first CR ends a line alone, and the CR LF that follows it ends the empty one.
        QTest::newRow("utf8") << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\r\nb") << int(TEncodageTexte::Utf8) << ab;
        // The size is given because the bytes hold NULs, which would otherwise end the literal
        // early.
        QTest::newRow("utf16 le") << QByteArray("\xFF\xFE\xE9\0\n\0\n\0b\0", 10) << int(TEncodageTexte::Utf16LE) << ab;
        QTest::newRow("utf16 be") << QByteArray("\xFE\xFF\0\xE9\0\r\0\r\0b", 10) << int(TEncodageTexte::Utf16BE) << ab;
        // Empty input gives no lines at all, while a single line end gives one empty line.
        QTest::newRow("vide") << QByteArray() << int(TEncodageTexte::Windows1252) << QStringList();
        QTest::newRow("une fin seule") << QByteArray("\r\n") << int(TEncodageTexte::Windows1252) << QStringList{QString()};
    }
    void marquesEtLignes()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, encodage);
        QFETCH(QStringList, lignes);
        TEncodageTexte lu;
        const QString texte = DecoderTexte(octets, lu);
        QCOMPARE(int(lu), encodage);
        QCOMPARE(DecouperLignes(texte), lignes);
        // For the three encodings that carry a byte-order mark, encoding the decoded text gives
        // back the exact bytes, mark included.
        if (encodage != int(TEncodageTexte::Windows1252))
            QCOMPARE(EncoderTexte(texte, lu), octets);
    }

    void listesDeFichiers()
    {
        QTemporaryDir dir;
        for (const char *nom : {"Dark.style", "macOS.style", "notes.txt", "Diamond.STYLE", "a.qlm", "B.QLM", "c.ql2"}) {
            QFile f(dir.filePath(QString::fromLatin1(nom)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier.qlm")));
        QStringList liste{QStringLiteral("ancien")};
        // The list is replaced, not extended. Aucun comes first, then style names without their
        // extension, whatever its case. macOS.style is not listed.
        ChargerStyles(liste, dir.path());
        QCOMPARE(liste.join(QLatin1Char(',')), QStringLiteral("Aucun,Dark,Diamond"));
        // The extension is matched with or without its dot and in any case; the folder named
        // dossier.qlm is not listed.
        ChargerFichiers(liste, QStringLiteral(".qlm"), dir.path());
        QCOMPARE(liste.join(QLatin1Char(',')), QStringLiteral("a,B"));
        ChargerFichiers(liste, QStringLiteral("QL2"), dir.path());
        QCOMPARE(liste.join(QLatin1Char(',')), QStringLiteral("c"));
        // A missing folder raises ErreurFichier rather than giving an empty list.
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, ChargerStyles(liste, dir.filePath(QStringLiteral("absent"))));
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, ChargerFichiers(liste, QStringLiteral(".qlm"), dir.filePath(QStringLiteral("absent"))));
    }

    void ini()
    {
        QTemporaryDir dir;
        const QString chemin = dir.filePath(QStringLiteral("Settings.ini"));
        QCOMPARE(LireIni(chemin, QStringLiteral("Divers"), QStringLiteral("Style"), QStringLiteral("Aucun")), QStringLiteral("Aucun"));
        EcrireIni(chemin, QStringLiteral("Divers"), QStringLiteral("Style"), QStringLiteral("/opt/Styles/Dark.style"));
        EcrireIni(chemin, QStringLiteral("Windows"), QStringLiteral("FormMain2PosX"), QStringLiteral("12"));
        // Section and key names match without regard to case; the entry keeps the spelling it was
        // first written with, as Texte shows below.
        EcrireIni(chemin, QStringLiteral("divers"), QStringLiteral("STYLE"), QStringLiteral("Aucun é"));
        EcrireIni(chemin, QStringLiteral("Divers"), QStringLiteral("Note"), QStringLiteral("a\nb"));
        QCOMPARE(LireIni(chemin, QStringLiteral("DIVERS"), QStringLiteral("style"), QString()), QStringLiteral("Aucun é"));
        // A line break in a value is stored as a space, so the entry stays on one line.
        QCOMPARE(LireIni(chemin, QStringLiteral("Divers"), QStringLiteral("Note"), QString()), QStringLiteral("a b"));
        QCOMPARE(LireIni(chemin, QStringLiteral("Windows"), QStringLiteral("Absent"), QStringLiteral("d")), QStringLiteral("d"));
        TFichierIni fichier(chemin);
        QCOMPARE(fichier.LireEntier(QStringLiteral("windows"), QStringLiteral("formmain2posx"), 100), 12);
        // A value that is not a number gives the default.
        QCOMPARE(fichier.LireEntier(QStringLiteral("Divers"), QStringLiteral("Style"), 7), 7);
        QVERIFY(fichier.SectionExiste(QStringLiteral("WINDOWS")));
        QVERIFY(!fichier.SectionExiste(QStringLiteral("position")));
        // Sections are separated by a blank line, and lines end with LF.
        QCOMPARE(fichier.Texte(), QStringLiteral("[Divers]\nStyle=Aucun é\nNote=a b\n\n[Windows]\nFormMain2PosX=12\n"));

        // A hand-written file in the ANSI code page, with comments and blanks.
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Spaces around the section name, key and value are trimmed, and a comment line or a line
        // with no equals sign is skipped. The file has no byte-order mark, so the byte after Th is
        // read as Windows-1252.
        f.write("; commentaire\r\n[ Divers ]\r\n  Style = Th\xE8me  \r\nsans egal\r\n");
        f.close();
        QCOMPARE(LireIni(chemin, QStringLiteral("Divers"), QStringLiteral("Style"), QString()), QStringLiteral("Thème"));

        // A file that cannot be written is reported.
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, EcrireIni(chemin + QStringLiteral("/x.ini"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")));
    }

    void jeuImage_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<int>("jeu");
        // Only the exact name Aucun and the Diamond and light styles give the light set; the
        // lowercase aucun and the empty path give the dark one.
        QTest::newRow("aucun") << "Aucun" << int(TjClair);
        QTest::newRow("diamond") << "/x/Styles/Diamond.style" << int(TjClair);
        QTest::newRow("light") << "/x/Styles/light.style" << int(TjClair);
        QTest::newRow("dark") << "/x/Styles/Dark.style" << int(TjFonce);
        QTest::newRow("vide") << "" << int(TjFonce);
        QTest::newRow("aucun minuscule") << "aucun" << int(TjFonce);
    }
    void jeuImage()
    {
        QFETCH(QString, chemin);
        QFETCH(int, jeu);
        QCOMPARE(int(RenvoiJeuImage(chemin)), jeu);
    }

    void enumerations()
    {
        // Pins the numeric values of these members, so reordering the enumerations fails here.
        QCOMPARE(int(TaSupprCalcul), 18);
        QCOMPARE(int(TaAjoutMin), 10);
        QCOMPARE(int(TModeModif), 1);
        QCOMPARE(int(TMemoAnomalies), 2);
    }
};

QTEST_GUILESS_MAIN(TestFonctions)
#include "tst_fonctions.moc"
