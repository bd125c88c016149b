#include "reports/EtatDonnees.h"
#include "reports/EtatModele.h"
#include "reports/EtatPrepare.h"
#include "reports/EtatRendu.h"

#include "common/Erreurs.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The banded engine on small hand-written templates, checked on the prepared pages.
class TestMoteurEtat : public QObject
{
    Q_OBJECT

private:
    static QByteArray gabarit(const QByteArray &bandes, const QByteArray &page = "height=\"120\" top=\"10\" bottom=\"10\"")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report name=\"Essai\">\n<page " + page + "/>\n" + bandes
            + "</report>\n";
    }

    // Sections (Num, Nom) and lines (Key_F, Texte, Montant); money kept exact.
    static SourceEtat source(int sections, int lignesParSection, qint64 montantBrut = 1000)
    {
        SourceEtat s;
        TableEtat r{QStringLiteral("Rubriques"), {QStringLiteral("Num"), QStringLiteral("Nom")}, {}};
        TableEtat l{QStringLiteral("Lignes"), {QStringLiteral("Key_F"), QStringLiteral("Texte"), QStringLiteral("Montant")}, {}};
        for (int i = 0; i < sections; ++i) {
            r.lignes.push_back({ValeurEtat::deNombre(i), ValeurEtat::deTexte(QStringLiteral("Section %1").arg(i))});
            for (int j = 0; j < lignesParSection; ++j)
                l.lignes.push_back({ValeurEtat::deNombre(i), ValeurEtat::deTexte(QStringLiteral("L%1.%2").arg(i).arg(j)),
                                    ValeurEtat::deMonnaie(Currency::fromRaw(montantBrut))});
        }
        s.tables = {r, l};
        return s;
    }

    static const QByteArray maitreDetail;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void modeleInvalide_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("extrait");
        QTest::newRow("nom en double, casse ignorée")
            << gabarit("<band type=\"title\" name=\"T\" height=\"5\">\n<text name=\"A\"/>\n<text name=\"a\"/>\n</band>\n")
            << 6 << QStringLiteral("déjà employé ligne 5");
        QTest::newRow("type de bande inconnu") << gabarit("<band type=\"titre\" name=\"T\"/>\n") << 4
                                               << QStringLiteral("titre");
        QTest::newRow("entête hors données") << gabarit("<band type=\"header\" name=\"H\"/>\n") << 4
                                             << QStringLiteral("bande de données");
        QTest::newRow("mesure illisible")
            << gabarit("<band type=\"title\" name=\"T\" height=\"dix\"/>\n") << 4 << QStringLiteral("dix");
        QTest::newRow("expression illisible")
            << gabarit("<band type=\"title\" name=\"T\" height=\"5\">\n<text name=\"A\">Total [SUM(3 +)]</text>\n</band>\n")
            << 5 << QStringLiteral("SUM(3 +)");
        QTest::newRow("données sans table") << gabarit("<band type=\"data\" name=\"D\" height=\"5\"/>\n") << 4
                                            << QStringLiteral("pas de table");
        // Deep nesting is refused with its line instead of exhausting the stack.
        const auto texte = [](const QByteArray &expression) {
            return gabarit("<band type=\"title\" name=\"T\" height=\"5\">\n<text name=\"A\">[" + expression
                           + "]</text>\n</band>\n");
        };
        QTest::newRow("parenthèses sur 20 000 niveaux")
            << texte(QByteArray(20000, '(') + '1' + QByteArray(20000, ')')) << 5 << QStringLiteral("256 niveaux");
        QTest::newRow("200 000 signes moins") << texte(QByteArray(200000, '-') + '1') << 5
                                             << QStringLiteral("256 niveaux");
        QTest::newRow("200 000 additions") << texte("1" + QByteArray("+1").repeated(200000)) << 5
                                          << QStringLiteral("256 niveaux");
        QTest::newRow("sommes imbriquées") << texte(QByteArray("SUM(").repeated(300) + "T.\"C\"" + QByteArray(300, ')'))
                                          << 5 << QStringLiteral("256 niveaux");
        QByteArray bandes;
        for (int i = 0; i < 40; ++i)
            bandes += "<band type=\"data\" name=\"D" + QByteArray::number(i) + "\" table=\"T\" height=\"1\">";
        QTest::newRow("bandes imbriquées") << gabarit(bandes + "\n") << 4 << QStringLiteral("32 niveaux");
        QTest::newRow("XML tronqué") << QByteArray("<report name=\"x\">\n<band type=\"title\" name=\"T\">\n") << 3
                                     << QString();
    }
    void modeleInvalide()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, ligne);
        QFETCH(QString, extrait);
        try {
            LireModeleEtat(xml, QStringLiteral("essai.Fr3"));
            QFAIL("le modèle aurait dû être refusé");
        } catch (const ErreurFichier &e) {
            QVERIFY2(e.message().contains(QStringLiteral("ligne %1 :").arg(ligne)), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("essai.Fr3")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(extrait), qPrintable(e.message()));
        }
    }

    void sautsDePageEtNumeros_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("pieds");
        // Printable height 100: header 10, footer 10, rows 10 -> 8 rows per page.
        QTest::newRow("une page") << 8 << 1 << QStringList{QStringLiteral("Page 1/1")};
        QTest::newRow("neuf lignes") << 9 << 2 << QStringList{QStringLiteral("Page 1/2"), QStringLiteral("Page 2/2")};
        QTest::newRow("trois pages") << 20 << 3
                                     << QStringList{QStringLiteral("Page 1/3"), QStringLiteral("Page 2/3"),
                                                    QStringLiteral("Page 3/3")};
    }
    void sautsDePageEtNumeros()
    {
        QFETCH(int, lignes);
        QFETCH(int, pages);
        QFETCH(QStringList, pieds);
        const ModeleEtat m = LireModeleEtat(gabarit(
            "<band type=\"pageHeader\" name=\"EP\" height=\"10\"><text name=\"Titre\" w=\"50\" h=\"5\">En-tête</text></band>\n"
            "<band type=\"pageFooter\" name=\"PP\" height=\"10\"><text name=\"Num\" w=\"50\" h=\"5\">Page [PAGE]/[PAGES]</text></band>\n"
            "<band type=\"data\" name=\"D\" table=\"Lignes\" height=\"10\"><text name=\"T\" w=\"50\" h=\"5\">[Lignes.\"Texte\"]</text></band>\n"),
            QStringLiteral("e"));
        const EtatPrepare e = PreparerEtat(m, source(1, lignes));
        QCOMPARE(static_cast<int>(e.pages.size()), pages);
        QStringList vus;
        for (const ElementPrepare *p : e.elementsNommes(QStringLiteral("Num"))) {
            vus << p->texte();
            QCOMPARE(p->rect.top(), 90.0);  // at the foot of the printable area
        }
        QCOMPARE(vus, pieds);
        QCOMPARE(static_cast<int>(e.elementsNommes(QStringLiteral("Titre")).size()), pages);
        const auto rangs = e.elementsNommes(QStringLiteral("T"));
        QCOMPARE(static_cast<int>(rangs.size()), lignes);
        for (const ElementPrepare *r : rangs)
            QVERIFY(r->rect.top() >= 10.0 && r->rect.bottom() <= 90.0);
        QCOMPARE(e.pageDe(rangs.back()), pages);
    }

    void pageDeGardeEtEnteteAvecPremiereLigne_data()
    {
        QTest::addColumn<bool>("pageDeGarde");
        QTest::addColumn<int>("hauteurTitre");
        QTest::addColumn<int>("pageEntete");
        QTest::newRow("sans page de garde") << false << 20 << 1;
        QTest::newRow("page de garde") << true << 20 << 2;
        // 95 of title leave 5 mm: the header fits alone, not with its first row.
        QTest::newRow("entête qui emmène sa ligne") << false << 95 << 2;
    }
    void pageDeGardeEtEnteteAvecPremiereLigne()
    {
        QFETCH(bool, pageDeGarde);
        QFETCH(int, hauteurTitre);
        QFETCH(int, pageEntete);
        ModeleEtat m = LireModeleEtat(gabarit(
            "<band type=\"title\" name=\"Titre1\" height=\"" + QByteArray::number(hauteurTitre) + "\"><text name=\"TT\" w=\"50\" h=\"5\">Titre</text></band>\n"
            "<band type=\"data\" name=\"D\" table=\"Rubriques\" height=\"6\"><text name=\"Nom\" w=\"50\" h=\"5\">[Rubriques.\"Nom\"]</text>\n"
            "<band type=\"header\" name=\"Header1\" height=\"5\"><text name=\"H\" w=\"50\" h=\"5\">Colonnes</text></band>\n"
            "</band>\n"), QStringLiteral("e"));
        m.trouverBande(QStringLiteral("HEADER1"), TypeBande::Entete)->nouvellePage = pageDeGarde;
        const EtatPrepare e = PreparerEtat(m, source(2, 0));
        const auto entete = e.elementsNommes(QStringLiteral("H"));
        QCOMPARE(static_cast<int>(entete.size()), 1);
        QCOMPARE(e.pageDe(entete.front()), pageEntete);
        QCOMPARE(e.pageDe(e.elementsNommes(QStringLiteral("Nom")).front()), pageEntete);
        QCOMPARE(e.pageDe(e.elementsNommes(QStringLiteral("TT")).front()), 1);
        if (pageEntete == 2)
            for (const ElementPrepare &x : e.pages[0].elements)
                QCOMPARE(x.bande, QStringLiteral("Titre1"));
    }

    void sousTotauxExacts_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<qint64>("montant");
        QTest::addColumn<QString>("sousTotal");
        QTest::addColumn<QString>("total");
        // 0,1 added ten thousand times stays 1 000 exactly.
        QTest::newRow("dixièmes") << 2 << 10000 << qint64(1000) << QStringLiteral("1 000,00 €") << QStringLiteral("2 000,00 €");
        QTest::newRow("demi-centimes") << 1 << 3 << qint64(50) << QStringLiteral("0,02 €") << QStringLiteral("0,02 €");
        QTest::newRow("une ligne") << 3 << 1 << qint64(123456) << QStringLiteral("12,35 €") << QStringLiteral("37,04 €");
    }
    void sousTotauxExacts()
    {
        QFETCH(int, sections);
        QFETCH(int, lignes);
        QFETCH(qint64, montant);
        QFETCH(QString, sousTotal);
        QFETCH(QString, total);
        const ModeleEtat m = LireModeleEtat(gabarit(maitreDetail), QStringLiteral("e"));
        const EtatPrepare e = PreparerEtat(m, source(sections, lignes, montant));
        const auto st = e.elementsNommes(QStringLiteral("SousTotal"));
        QCOMPARE(static_cast<int>(st.size()), sections);
        for (const ElementPrepare *p : st)
            QCOMPARE(p->texte().replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' ')), sousTotal);
        QCOMPARE(e.elementsNommes(QStringLiteral("Total")).front()->texte().replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' ')),
                 total);
    }

    // An amount too wide for its cell is made smaller down to 85 % of its size; below that a
    // growing cell wraps it instead, a fixed one keeps it on one line at 85 %.
    void montantTropLarge_data()
    {
        QTest::addColumn<QByteArray>("largeur");
        QTest::addColumn<QByteArray>("etirable");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<bool>("reduit");
        QTest::newRow("tient") << QByteArray("60") << QByteArray("false") << 1 << false;
        QTest::newRow("un peu plus petit") << QByteArray("26.5") << QByteArray("false") << 1 << true;
        QTest::newRow("fixe, à 85 %") << QByteArray("14") << QByteArray("false") << 1 << true;
        QTest::newRow("étirable, coupé") << QByteArray("14") << QByteArray("true") << 2 << true;
    }
    void montantTropLarge()
    {
        QFETCH(QByteArray, largeur);
        QFETCH(QByteArray, etirable);
        QFETCH(int, lignes);
        QFETCH(bool, reduit);
        const ModeleEtat m = LireModeleEtat(
            gabarit("<band type=\"summary\" name=\"Resume\" height=\"6\" grow=\"true\"><text name=\"Total\" w=\"" + largeur
                    + "\" h=\"5\" size=\"10\" grow=\"" + etirable + "\" format=\"monnaie\">[Grand]</text></band>\n"),
            QStringLiteral("e"));
        SourceEtat valeurs;
        valeurs.definirValeur(QStringLiteral("Grand"), ValeurEtat::deMonnaie(Currency::fromRaw(123456789012LL)));
        const EtatPrepare e = PreparerEtat(m, valeurs);
        const ElementPrepare *total = e.elementsNommes(QStringLiteral("Total")).front();
        QCOMPARE(total->lignes.size(), lignes);
        QVERIFY(total->police.pointSizeF() >= 8.5 - 1e-6);
        QCOMPARE(total->police.pointSizeF() < 10.0 - 1e-6, reduit);
    }

    void bandeCacheeEtCelluleMasquee()
    {
        ModeleEtat m = LireModeleEtat(gabarit(maitreDetail), QStringLiteral("e"));
        m.trouverTexte(QStringLiteral("montant"))->masquer();
        EtatPrepare e = PreparerEtat(m, source(2, 2));
        const auto montants = e.elementsNommes(QStringLiteral("Montant"));
        QCOMPARE(static_cast<int>(montants.size()), 4);
        for (const ElementPrepare *p : montants) {
            QVERIFY(p->masque);
            QVERIFY(p->cadre);                    // the cell keeps its frame
            QCOMPARE(p->rect.width(), 30.0);      // and its place
        }
        QCOMPARE(EtatEnCsv(e), QStringLiteral("Section 0\r\nL0.0;\r\nL0.1;\r\nSection 1\r\nL1.0;\r\nL1.1;\r\n"));

        // A hidden detail band prints nothing and counts in no total.
        m.trouverBande(QStringLiteral("Detail"), TypeBande::Donnees)->visible = false;
        e = PreparerEtat(m, source(2, 2));
        QVERIFY(e.elementsNommes(QStringLiteral("Montant")).empty());
        QCOMPARE(e.elementsNommes(QStringLiteral("Total")).front()->texte(), QStringLiteral("0,00\u00A0€"));
    }

    void csvSansFormule_data()
    {
        QTest::addColumn<QString>("cellule");
        QTest::addColumn<QString>("ecrite");
        QTest::newRow("formule") << QStringLiteral("=SOMME(A1:A3)") << QStringLiteral("'=SOMME(A1:A3)");
        QTest::newRow("plus") << QStringLiteral("+33 enduit") << QStringLiteral("'+33 enduit");
        QTest::newRow("moins") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
        QTest::newRow("arobase") << QStringLiteral("@commande") << QStringLiteral("'@commande");
        QTest::newRow("point-virgule") << QStringLiteral("=A;B") << QStringLiteral("\"'=A;B\"");
        QTest::newRow("montant négatif") << QStringLiteral("-1\u202F172,78\u00A0€") << QStringLiteral("-1\u202F172,78\u00A0€");
        QTest::newRow("nombre négatif") << QStringLiteral("-4") << QStringLiteral("-4");
        QTest::newRow("quantité") << QStringLiteral("-0,125") << QStringLiteral("-0,125");
        QTest::newRow("texte ordinaire") << QStringLiteral("Enduit = plâtre") << QStringLiteral("Enduit = plâtre");
    }
    void csvSansFormule()
    {
        QFETCH(QString, cellule);
        QFETCH(QString, ecrite);
        EtatPrepare e;
        e.lignesDonnees.push_back({cellule, QStringLiteral("1")});
        QCOMPARE(EtatEnCsv(e), ecrite + QStringLiteral(";1\r\n"));
    }

    void texteDuProgrammeNonInterprete()
    {
        ModeleEtat m = LireModeleEtat(gabarit(maitreDetail), QStringLiteral("e"));
        m.trouverTexte(QStringLiteral("Total"))->definirTexte(QStringLiteral("[PAGE] [Lignes.\"Texte\"]"));
        const EtatPrepare e = PreparerEtat(m, source(1, 1));
        QCOMPARE(e.elementsNommes(QStringLiteral("Total")).front()->texte(), QStringLiteral("[PAGE] [Lignes.\"Texte\"]"));
    }

    void texteTropLongPourUnePage()
    {
        ModeleEtat m = LireModeleEtat(gabarit(
            "<band type=\"title\" name=\"T\" height=\"5\" grow=\"true\"><text name=\"Memo\" w=\"100\" h=\"5\" grow=\"true\"/></band>\n"),
            QStringLiteral("e"));
        QStringList lignes;
        for (int i = 0; i < 60; ++i)
            lignes << QStringLiteral("Ligne %1 des conditions").arg(i);
        m.trouverTexte(QStringLiteral("Memo"))->definirTexte(lignes.join(QLatin1Char('\n')));
        const EtatPrepare e = PreparerEtat(m, SourceEtat());
        QVERIFY(e.pages.size() >= 2);
        QStringList relues;
        for (const ElementPrepare *p : e.elementsNommes(QStringLiteral("Memo"))) {
            QVERIFY(p->rect.bottom() <= 100.0 + 1e-6);
            relues << p->lignes;
        }
        QCOMPARE(relues, lignes);  // nothing lost at the page break
    }

    // Totals kept with what precedes them take the last three rows over to their page; when those
    // three and the totals are taller than a page, only the last row goes with them.
    void totauxAvecLesTroisDernieresLignes_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("hauteurTotaux");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lignesAvecTotaux");
        // Printable height 100, rows 10.
        QTest::newRow("tout tient") << 7 << 25 << 1 << 7;
        QTest::newRow("totaux juste après la fin de page") << 10 << 25 << 2 << 3;
        QTest::newRow("totaux qui ne tiennent plus") << 8 << 25 << 2 << 3;
        QTest::newRow("trois lignes et totaux plus hauts qu'une page") << 10 << 80 << 2 << 1;
    }
    void totauxAvecLesTroisDernieresLignes()
    {
        QFETCH(int, lignes);
        QFETCH(int, hauteurTotaux);
        QFETCH(int, pages);
        QFETCH(int, lignesAvecTotaux);
        const ModeleEtat m = LireModeleEtat(
            gabarit("<band type=\"data\" name=\"D\" table=\"Lignes\" height=\"10\"><text name=\"T\" w=\"50\" h=\"5\">[Lignes.\"Texte\"]</text></band>\n"
                    "<band type=\"summary\" name=\"Totaux\" height=\""
                    + QByteArray::number(hauteurTotaux)
                    + "\" keepWithPrevious=\"true\"><text name=\"Total\" w=\"50\" h=\"5\">Total</text></band>\n"),
            QStringLiteral("e"));
        const EtatPrepare e = PreparerEtat(m, source(1, lignes));
        QCOMPARE(int(e.pages.size()), pages);
        const int pageTotaux = e.pageDe(e.elementsNommes(QStringLiteral("Total")).front());
        QCOMPARE(pageTotaux, pages);
        int avec = 0;
        for (const ElementPrepare *r : e.elementsNommes(QStringLiteral("T")))
            avec += e.pageDe(r) == pageTotaux;
        QCOMPARE(avec, lignesAvecTotaux);
    }

    // The subtotal counts as a printed line; a section's title row does not.
    void sousTotalCompteParmiLesDernieresLignes()
    {
        QByteArray bandes = maitreDetail;
        bandes.replace("name=\"Resume\" height=\"6\"", "name=\"Resume\" height=\"20\" keepWithPrevious=\"true\"");
        // Printable height 100: section 6, rows 5, subtotal 6; 17 rows fill 97, the totals go over.
        const EtatPrepare e = PreparerEtat(LireModeleEtat(gabarit(bandes), QStringLiteral("e")), source(1, 17));
        QCOMPARE(int(e.pages.size()), 2);
        QStringList page2;
        for (const ElementPrepare &x : e.pages[1].elements)
            page2 << x.nom;
        QCOMPARE(page2.count(QStringLiteral("Texte")), 2);
        QCOMPARE(page2.count(QStringLiteral("SousTotal")), 1);
        QCOMPARE(page2.count(QStringLiteral("Total")), 1);
    }

    void pdfAvecAuteurEtTitre()
    {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo absent");
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("essai.pdf"));
        ModeleEtat m = LireModeleEtat(gabarit(maitreDetail), QStringLiteral("e"));
        EtatPrepare e = PreparerEtat(m, source(3, 12));
        e.nom = QStringLiteral("Chantier Dupré.pdf");
        EcrireEtatPdf(e, chemin);
        QProcess p;
        p.start(pdfinfo, {chemin});
        QVERIFY(p.waitForFinished());
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(p.exitCode() == 0, qPrintable(QString::fromUtf8(p.readAllStandardError())));
        QVERIFY2(info.contains(QStringLiteral("Author:          Quantelio 2")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Creator:         Quantelio 2")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Title:           Chantier Dupré.pdf")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1").arg(e.pages.size())), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("210 x 120 pts")) == false);
    }
};

const QByteArray TestMoteurEtat::maitreDetail =
    "<band type=\"data\" name=\"Maitre\" table=\"Rubriques\" height=\"6\"><text name=\"Nom\" w=\"50\" h=\"5\">[Rubriques.\"Nom\"]</text>\n"
    "<band type=\"data\" name=\"Detail\" table=\"Lignes\" key=\"Key_F\" masterKey=\"Num\" height=\"5\">\n"
    "  <text name=\"Texte\" w=\"50\" h=\"5\">[Lignes.\"Texte\"]</text>\n"
    "  <text name=\"Montant\" x=\"60\" w=\"30\" h=\"5\" frame=\"true\" fill=\"#ffffff\" format=\"monnaie\">[Lignes.\"Montant\"]</text>\n"
    "  <band type=\"footer\" name=\"Pied\" height=\"6\"><text name=\"SousTotal\" w=\"50\" h=\"5\" format=\"monnaie\">[SUM(Lignes.\"Montant\")]</text></band>\n"
    "</band>\n"
    "</band>\n"
    "<band type=\"summary\" name=\"Resume\" height=\"6\"><text name=\"Total\" w=\"50\" h=\"5\" format=\"monnaie\">[SUM(Lignes.\"Montant\")]</text></band>\n";

QTEST_MAIN(TestMoteurEtat)
#include "tst_moteuretat.moc"
