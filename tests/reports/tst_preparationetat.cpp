#include "DocumentEssai.h"

#include "reports/EtatRendu.h"
#include "reports/PreparationEtat.h"

#include "common/Editeur.h"
#include "common/Erreurs.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Report tables, named objects and switches, on the shipped templates.
class TestPreparationEtat : public QObject
{
    Q_OBJECT

    QTemporaryDir m_etats;

    static QString texte(const EtatPrepare &e, const QString &nom, size_t i = 0)
    {
        const auto v = e.elementsNommes(nom);
        if (i >= v.size())
            return QStringLiteral("<absent>");
        return v[i]->texte().replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(InstallerEtatsParDefaut(m_etats.path()).size(), 2);
        QVERIFY(InstallerEtatsParDefaut(m_etats.path()).isEmpty());  // never overwrites
    }

    void tables()
    {
        TToisage doc;
        RemplirDocumentEssai(doc);
        doc.setPourcentProjet(Montant(10));
        doc.ListRubPres[0]->ListPrestation[0]->ListDecompte[0]->Localisation = QString(190, QLatin1Char('x'));
        TPreparationEtat p(doc);
        p.ChargerDataResultatToisage();
        const TablesResultat &t = p.Tables;
        // The section without a counted prestation has no row.
        QCOMPARE(t.CdsRubPrest.size(), size_t(2));
        QCOMPARE(t.CdsRubPrest[0].NumRubPrest, 0);
        QCOMPARE(t.CdsRubPrest[1].NumRubPrest, 2);
        QCOMPARE(t.CdsRubPrest[1].NomRubPrest, QStringLiteral("Sols"));
        QCOMPARE(t.CdsPrest.size(), size_t(3));
        QCOMPARE(t.CdsPrest[0].PrixV, Montant(19.8));   // 18 raised by 10 %
        QCOMPARE(t.CdsPrest[0].PrixR, Montant(9.5));    // cost unchanged
        QCOMPARE(t.CdsPrest[2].PrixV, Montant(13.75));
        QCOMPARE(t.CdsPrest[1].Qte, 0.12f);  // 0,125 -> 0,12 (ties to even)
        QCOMPARE(t.CdsPrest[2].Qte, 0.38f);  // 0,375 -> 0,38
        QCOMPARE(t.CdsPrest[2].Key_F, 2);
        QCOMPARE(t.CdsDecompte.size(), size_t(4));
        QCOMPARE(t.CdsDecompte[0].Localisation.size(), 200);  // 15 of prefix + 185 kept
        QVERIFY(t.CdsDecompte[0].Localisation.startsWith(QStringLiteral("Localisation : xxx")));
        QCOMPARE(t.CdsDecompte[1].Calcul, QStringLiteral("Calcul : -4"));
        QCOMPARE(t.CdsDecompte[1].Qte, -4.0f);
        QCOMPARE(t.CdsDecompte[3].Key_F, 5);

        TToisage vide;
        TPreparationEtat pv(vide);
        pv.ChargerDataResultatToisage();
        QVERIFY(pv.Tables.CdsRubPrest.empty() && pv.Tables.CdsPrest.empty() && pv.Tables.CdsDecompte.empty());
    }

    void entetes_data()
    {
        QTest::addColumn<QString>("adr3");
        QTest::addColumn<QString>("ligne3");
        QTest::addColumn<QString>("ligne4");
        QTest::newRow("sans troisième ligne") << QStringLiteral("  ") << QStringLiteral("69003 Lyon") << QString();
        QTest::newRow("avec troisième ligne") << QStringLiteral("Résidence Les Pins") << QStringLiteral("Résidence Les Pins")
                                             << QStringLiteral("69003 Lyon");
    }
    void entetes()
    {
        QFETCH(QString, adr3);
        QFETCH(QString, ligne3);
        QFETCH(QString, ligne4);
        TToisage doc;
        RemplirDocumentEssai(doc);
        doc.setAdr3Client(adr3);
        TPreparationEtat p(doc);
        p.ChargerModele(QDir(m_etats.path()).filePath(QStringLiteral("ResultatMetre.Fr3")));
        p.ChargerEnteteEntreprise();
        p.ChargerEnteteClient();
        ModeleEtat &m = p.Modele;
        QCOMPARE(m.trouverTexte(QStringLiteral("LigneAdresse3Client"))->texte, ligne3);
        QCOMPARE(m.trouverTexte(QStringLiteral("LigneAdresse4Client"))->texte, ligne4);
        QCOMPARE(m.trouverTexte(QStringLiteral("NomClient"))->texte, QStringLiteral("M. Durand"));
        QCOMPARE(m.trouverTexte(QStringLiteral("DateProjet"))->texte, QStringLiteral("14/03/2026"));
        // The project has a third line: it stays, and postcode and town go to line 4.
        QCOMPARE(m.trouverTexte(QStringLiteral("LigneAdresse4Projet"))->texte, QStringLiteral("69002 Lyon"));
        QCOMPARE(m.trouverTexte(QStringLiteral("CommuneLe"))->texte, QStringLiteral("Lyon, Le"));
        QCOMPARE(m.trouverTexte(QStringLiteral("ChampCommune"))->texte, QStringLiteral("69007 Lyon"));
        // Blank e-mail and mobile hide their labels; the filled phone keeps its own.
        QVERIFY(!m.trouverTexte(QStringLiteral("TxtEmail"))->visible);
        QVERIFY(!m.trouverTexte(QStringLiteral("TxtPortable"))->visible);
        QVERIFY(m.trouverTexte(QStringLiteral("TxtTelephone"))->visible);
        QVERIFY(m.trouverTexte(QStringLiteral("TxtSiret"))->visible);
    }

    void interrupteurs_data()
    {
        QTest::addColumn<QString>("interrupteur");
        QTest::addColumn<QStringList>("masques");
        QTest::newRow("Quantités") << QStringLiteral("SwQte") << QStringList{QStringLiteral("PrestationsQte")};
        QTest::newRow("Unités") << QStringLiteral("SwUnit") << QStringList{QStringLiteral("PrestationsUnite")};
        QTest::newRow("Prix unitaires") << QStringLiteral("SwPU") << QStringList{QStringLiteral("PrestationsPrixV")};
        QTest::newRow("Total ligne") << QStringLiteral("SwTotalLigne") << QStringList{QStringLiteral("TotalLigne")};
        QTest::newRow("Sous total") << QStringLiteral("SwSTot") << QStringList{QStringLiteral("TotalRubrique")};
        QTest::newRow("Total général") << QStringLiteral("SwTotal")
                                       << QStringList{QStringLiteral("TotGenHT"), QStringLiteral("TotTVA"),
                                                      QStringLiteral("TotGenTTC")};
    }
    void interrupteurs()
    {
        QFETCH(QString, interrupteur);
        QFETCH(QStringList, masques);
        TToisage doc;
        RemplirDocumentEssai(doc);
        InterrupteursEtat sw;
        sw.SwPGarde = false;
        bool *cible = interrupteur == QLatin1String("SwQte") ? &sw.SwQte
            : interrupteur == QLatin1String("SwUnit")        ? &sw.SwUnit
            : interrupteur == QLatin1String("SwPU")          ? &sw.SwPU
            : interrupteur == QLatin1String("SwTotalLigne")  ? &sw.SwTotalLigne
            : interrupteur == QLatin1String("SwSTot")        ? &sw.SwSTot
                                                             : &sw.SwTotal;
        const EtatPrepare tout = ExecuterEtatMetre(doc, m_etats.path(), sw, QStringLiteral("Métré"), QStringLiteral("a.pdf"));
        *cible = false;
        const EtatPrepare e = ExecuterEtatMetre(doc, m_etats.path(), sw, QStringLiteral("Métré"), QStringLiteral("a.pdf"));
        QCOMPARE(e.pages.size(), tout.pages.size());
        for (const QString &nom : masques) {
            const auto avec = tout.elementsNommes(nom);
            const auto sans = e.elementsNommes(nom);
            QVERIFY(!sans.empty());
            QCOMPARE(sans.size(), avec.size());
            for (size_t i = 0; i < sans.size(); ++i) {
                QVERIFY2(sans[i]->masque && !avec[i]->masque, qPrintable(nom));
                QCOMPARE(sans[i]->rect, avec[i]->rect);  // keeps its place and frame
                QCOMPARE(sans[i]->cadre, avec[i]->cadre);
            }
        }
    }

    void etatMetre()
    {
        TToisage doc;
        RemplirDocumentEssai(doc);
        InterrupteursEtat sw;
        EtatPrepare e = ExecuterEtatMetre(doc, m_etats.path(), sw, QStringLiteral("  Métré estimatif "),
                                          NomEtatPourChemin(QString()));
        QCOMPARE(e.nom, QStringLiteral("Sans Nom.pdf"));
        QCOMPARE(texte(e, QStringLiteral("TitreDocument")), QStringLiteral("Métré estimatif"));
        QCOMPARE(texte(e, QStringLiteral("MemoCGV")),
                 QStringLiteral("Devis valable trois mois.\nAcompte de 30 % à la commande."));
        // Cover page: the first page carries only the title band.
        for (const ElementPrepare &x : e.pages[0].elements)
            QVERIFY2(x.bande == QLatin1String("ReportTitle1") || x.bande == QLatin1String("PageFooter1"), qPrintable(x.bande));
        QCOMPARE(texte(e, QStringLiteral("NumeroPage"), 0), QStringLiteral("Page 1/2"));
        QCOMPARE(texte(e, QStringLiteral("TxtSiteVRN"), 0), QUrl(SiteEditeur()).host());
        // 42,5 x 18 = 765; 0,12 x 6,40 = 0,77 (0,768); section: 765,77; plinths 0,38 x 12,50 = 4,75.
        QCOMPARE(texte(e, QStringLiteral("TotalLigne"), 0), QStringLiteral("765,00 €"));
        QCOMPARE(texte(e, QStringLiteral("TotalLigne"), 1), QStringLiteral("0,77 €"));
        QCOMPARE(texte(e, QStringLiteral("TotalRubrique"), 0), QStringLiteral("765,77 €"));
        QCOMPARE(texte(e, QStringLiteral("TotalRubrique"), 1), QStringLiteral("4,75 €"));
        QCOMPARE(texte(e, QStringLiteral("TotGenHT")), QStringLiteral("770,52 €"));
        QCOMPARE(texte(e, QStringLiteral("TxtTotalTVA")), QStringLiteral("TVA à 10 % :"));
        QCOMPARE(texte(e, QStringLiteral("TotTVA")), QStringLiteral("77,05 €"));
        QCOMPARE(texte(e, QStringLiteral("TotGenTTC")), QStringLiteral("847,57 €"));
        QCOMPARE(texte(e, QStringLiteral("PrestationsQte"), 1), QStringLiteral("0,12"));
        QCOMPARE(texte(e, QStringLiteral("DecomptesLocalisation"), 0), QStringLiteral("Localisation : Séjour"));
        QCOMPARE(texte(e, QStringLiteral("DecomptesCalcul"), 1), QStringLiteral("Calcul : -4"));
        QCOMPARE(static_cast<int>(e.elementsNommes(QStringLiteral("DecomptesQte")).size()), 4);

        sw.SwDcpt = false;
        sw.SwPGarde = false;
        sw.SwCVG = false;
        e = ExecuterEtatMetre(doc, m_etats.path(), sw, QString(), QStringLiteral("x.pdf"));
        QVERIFY(e.elementsNommes(QStringLiteral("DecomptesQte")).empty());
        QCOMPARE(e.pages.size(), size_t(1));
        QCOMPARE(texte(e, QStringLiteral("MemoCGV")), QString());
        QCOMPARE(texte(e, QStringLiteral("TotGenHT")), QStringLiteral("770,52 €"));
    }

    void etatCorrompu_data()
    {
        QTest::addColumn<QByteArray>("retire");
        QTest::addColumn<int>("messages");
        QTest::newRow("Header1 absent") << QByteArray("name=\"Header1\"") << 1;
        QTest::newRow("TotTVA absent") << QByteArray("name=\"TotTVA\"") << 1;
        QTest::newRow("MemoCGV absent") << QByteArray("name=\"MemoCGV\"") << 1;
        QTest::newRow("intact") << QByteArray() << 0;
    }
    void etatCorrompu()
    {
        QFETCH(QByteArray, retire);
        QFETCH(int, messages);
        QTemporaryDir dossier;
        QFile source(QDir(m_etats.path()).filePath(QStringLiteral("ResultatMetre.Fr3")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray xml = source.readAll();
        if (!retire.isEmpty())
            xml.replace(retire, QByteArray(retire).replace("name=\"", "name=\"Autre"));
        QFile cible(QDir(dossier.path()).filePath(QStringLiteral("ResultatMetre.Fr3")));
        QVERIFY(cible.open(QIODevice::WriteOnly));
        cible.write(xml);
        cible.close();
        TToisage doc;
        RemplirDocumentEssai(doc);
        InterrupteursEtat sw;
        sw.SwTotal = false;
        QStringList vus;
        const EtatPrepare e = ExecuterEtatMetre(doc, dossier.path(), sw, QString(), QStringLiteral("a.pdf"),
                                                [&](const QString &m) { vus << m; });
        QCOMPARE(vus.size(), messages);
        for (const QString &m : vus)
            QCOMPARE(m, QStringLiteral("L'état Résultat métré semble corrumpu. Il est conseillé de le restaurer"));
        QVERIFY(!e.pages.empty());  // the run goes on
    }

    void modeleAbsent()
    {
        TToisage doc;
        QTemporaryDir vide;
        try {
            ExecuterEtatMetre(doc, vide.path(), InterrupteursEtat(), QString(), QString());
            QFAIL("un modèle absent doit être signalé");
        } catch (const ErreurFichier &e) {
            QVERIFY(e.message().contains(QStringLiteral("ResultatMetre.Fr3")));
        }
    }

    void etatMarge()
    {
        TToisage doc;
        RemplirDocumentEssai(doc);
        const EtatPrepare e = ExecuterEtatMarge(doc, m_etats.path());
        QCOMPARE(e.pages.size(), size_t(1));
        QCOMPARE(texte(e, QStringLiteral("TitreMarge")), QStringLiteral("Marge"));
        // (18 - 9,5) x 42,5 = 361,25; (6,4 - 2,1) x 0,12 = 0,52 (0,516).
        QCOMPARE(texte(e, QStringLiteral("TotalLigne"), 0), QStringLiteral("361,25 €"));
        QCOMPARE(texte(e, QStringLiteral("TotalRubrique"), 0), QStringLiteral("361,77 €"));
        QCOMPARE(texte(e, QStringLiteral("TotalRevient_G")), QStringLiteral("406,66 €"));
        QCOMPARE(texte(e, QStringLiteral("NumeroPage")), QStringLiteral("1/1"));
        const QString pdf = qEnvironmentVariable("QUANTELIO_APERCU_ETATS");
        if (!pdf.isEmpty()) {
            EcrireEtatPdf(e, pdf + QStringLiteral("/marge.pdf"));
            TToisage grand;
            RemplirDocumentEssai(grand, 6);
            EcrireEtatPdf(ExecuterEtatMetre(grand, m_etats.path(), InterrupteursEtat(), QStringLiteral("Métré estimatif"),
                                            QStringLiteral("essai.pdf")),
                          pdf + QStringLiteral("/metre.pdf"));
        }
    }
};

QTEST_MAIN(TestPreparationEtat)
#include "tst_preparationetat.moc"
