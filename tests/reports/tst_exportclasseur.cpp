// The spreadsheet export, read back with python3-openpyxl: values, formulas (with their cached
// values, and computed again by the reader), number formats, bold rows, frozen header, widths
// and properties, on the sample project, a generated project and small cases that matter.
#include "DocumentEssai.h"
#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "formula/SortieCalcul.h"
#include "formula/UExpressions.h"
#include "reports/ExportClasseur.h"
#include "reports/TablesResultat.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The workbook as the reader script prints it: cells by reference, per sheet.
struct Feuille
{
    QString nom;
    QString gel;
    QHash<QString, QJsonObject> cellules;
    QJsonObject largeurs;
    int derniereLigne = 0;

    QJsonObject operator()(const QString &ref) const { return cellules.value(ref); }
    QJsonObject operator()(char colonne, int ligne) const
    {
        return cellules.value(QString(QLatin1Char(colonne)) + QString::number(ligne));
    }
};

struct Classeur
{
    QJsonObject proprietes;
    QList<Feuille> feuilles;
};

QString python()
{
    // The system's interpreter, where the Debian module lives, before any other on the PATH.
    if (QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

bool Relire(const QString &chemin, Classeur &classeur)
{
    QProcess lecteur;
    lecteur.start(python(), {QStringLiteral(QUANTELIO_SOURCE_DIR "/tests/reports/lire_classeur.py"), chemin});
    if (!lecteur.waitForFinished(60000) || lecteur.exitCode() != 0) {
        qWarning().noquote() << QString::fromUtf8(lecteur.readAllStandardError());
        return false;
    }
    const QJsonObject racine = QJsonDocument::fromJson(lecteur.readAllStandardOutput()).object();
    classeur.proprietes = racine.value(QStringLiteral("proprietes")).toObject();
    for (const QJsonValue &v : racine.value(QStringLiteral("feuilles")).toArray()) {
        const QJsonObject o = v.toObject();
        Feuille f;
        f.nom = o.value(QStringLiteral("nom")).toString();
        f.gel = o.value(QStringLiteral("gel")).toString();
        f.largeurs = o.value(QStringLiteral("largeurs")).toObject();
        for (const QJsonValue &c : o.value(QStringLiteral("cellules")).toArray()) {
            const QJsonObject cellule = c.toObject();
            f.cellules.insert(cellule.value(QStringLiteral("ref")).toString(), cellule);
            f.derniereLigne = std::max(f.derniereLigne, cellule.value(QStringLiteral("ligne")).toInt());
        }
        classeur.feuilles << f;
    }
    return true;
}

double Nombre(const QJsonObject &cellule)
{
    return cellule.value(QStringLiteral("valeur")).toDouble();
}

QString Texte(const QJsonObject &cellule)
{
    return cellule.value(QStringLiteral("valeur")).toString();
}

bool Gras(const QJsonObject &cellule)
{
    return cellule.value(QStringLiteral("gras")).toBool();
}

QString FormatQuantite(int decimales)
{
    return decimales == 0 ? QStringLiteral("#,##0") : QStringLiteral("#,##0.") + QString(decimales, QLatin1Char('0'));
}

// A formula cell: its text, and both its cached value and the reader's own computation
// equal the program's amount to the cent.
void VerifierFormule(const QJsonObject &cellule, const QString &formule, Currency attendu)
{
    QCOMPARE(cellule.value(QStringLiteral("formule")).toString(), formule);
    const double cache = cellule.value(QStringLiteral("cache")).toDouble();
    const double calcul = cellule.value(QStringLiteral("calcul")).toDouble();
    QVERIFY2(std::fabs(cache - attendu.toDouble()) < 0.005,
             qPrintable(QStringLiteral("%1 : valeur en cache %2, attendu %3").arg(formule).arg(cache).arg(attendu.toDouble())));
    QVERIFY2(std::fabs(calcul - attendu.toDouble()) < 0.005,
             qPrintable(QStringLiteral("%1 : calcul %2, attendu %3").arg(formule).arg(calcul).arg(attendu.toDouble())));
    QVERIFY(cellule.value(QStringLiteral("format")).toString().contains(QStringLiteral("€")));
    QVERIFY(Gras(cellule));
}

void VerifierLargeur(const Feuille &f, char colonne)
{
    int plusLong = 0;
    for (const QJsonObject &c : f.cellules)
        if (c.value(QStringLiteral("ref")).toString().startsWith(QLatin1Char(colonne))
            && c.value(QStringLiteral("valeur")).isString() && !c.contains(QStringLiteral("formule")))
            plusLong = std::max(plusLong, int(Texte(c).size()));
    const double largeur = f.largeurs.value(QString(QLatin1Char(colonne))).toDouble();
    QVERIFY2(largeur >= plusLong && largeur <= 100,
             qPrintable(QStringLiteral("%1 colonne %2 : largeur %3 pour %4 caractères")
                            .arg(f.nom, QString(QLatin1Char(colonne)))
                            .arg(largeur)
                            .arg(plusLong)));
}

// The whole workbook against the computed document.
void VerifierClasseur(const TToisage &doc, const Classeur &c)
{
    QCOMPARE(c.proprietes.value(QStringLiteral("auteur")).toString(), QStringLiteral("Quantelio 2"));
    const QString titre = doc.Chemin().isEmpty() ? QStringLiteral("Sans Nom") : QFileInfo(doc.Chemin()).completeBaseName();
    QCOMPARE(c.proprietes.value(QStringLiteral("titre")).toString(), titre);
    QCOMPARE(c.proprietes.value(QStringLiteral("sujet")).toString(), doc.TitreImpression());
    QCOMPARE(c.feuilles.size(), 2);
    const Feuille &metre = c.feuilles[0];
    const Feuille &decomptes = c.feuilles[1];
    QCOMPARE(metre.nom, QStringLiteral("Métré"));
    QCOMPARE(decomptes.nom, QStringLiteral("Décomptes"));
    QCOMPARE(metre.gel, QStringLiteral("A2"));
    QCOMPARE(decomptes.gel, QStringLiteral("A2"));

    const QStringList entete = {QStringLiteral("Section"),  QStringLiteral("Id"),           QStringLiteral("Texte"),
                                QStringLiteral("Unité"),    QStringLiteral("Quantité"),     QStringLiteral("Prix de vente"),
                                QStringLiteral("Prix de revient"), QStringLiteral("Total HT")};
    for (int i = 0; i < entete.size(); ++i) {
        QCOMPARE(Texte(metre(char('A' + i), 1)), entete[i]);
        QVERIFY(Gras(metre(char('A' + i), 1)));
    }

    int ligne = 2;
    int ligneDecompte = 2;
    Currency sommeLignes;
    // What the reports print for each line: the workbook must show the very same amounts.
    TablesResultat tables;
    tables.charger(doc);
    QHash<int, LignePrest> etat;
    for (const LignePrest &l : tables.CdsPrest)
        etat.insert(l.Id, l);
    for (const TRubriquePrestation *rubrique : doc.ListRubPres) {
        QList<const TPrestation *> comptees;
        for (const TPrestation *p : rubrique->ListPrestation)
            if (p->ACompter)
                comptees << p;
        if (comptees.isEmpty())
            continue;
        const int ligneRubrique = ligne++;
        QCOMPARE(Texte(metre('A', ligneRubrique)), rubrique->Texte);
        QVERIFY(Gras(metre('A', ligneRubrique)));
        Currency sousTotal;
        for (const TPrestation *p : comptees) {
            const int d = doc.RenvoiNbDecimaleUnite(p->Unite);
            const double q = ArrondirPosition(static_cast<double>(p->Qte), -qint64(d));
            QVERIFY(!metre.cellules.contains(QStringLiteral("A%1").arg(ligne)));
            QCOMPARE(Nombre(metre('B', ligne)), double(p->Id));
            QCOMPARE(Texte(metre('C', ligne)), p->Texte);
            QCOMPARE(Texte(metre('D', ligne)), p->Unite);
            QCOMPARE(Nombre(metre('E', ligne)), q);
            QCOMPARE(metre('E', ligne).value(QStringLiteral("format")).toString(), FormatQuantite(d));
            QVERIFY(etat.contains(p->Id));
            const LignePrest &l = etat[p->Id];
            QCOMPARE(Currency::fromDouble(Nombre(metre('F', ligne))).raw(), l.PrixV.raw());
            QCOMPARE(Nombre(metre('G', ligne)), p->PrixR.toDouble());
            const Currency total = Currency::fromDouble(Nombre(metre('H', ligne)));
            QCOMPARE(total.raw(), l.TotalVente.raw());
            for (char col : {'F', 'G', 'H'}) {
                QCOMPARE(metre(col, ligne).value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00\\ [$€-40C]"));
                QVERIFY(!metre(col, ligne).contains(QStringLiteral("formule")));
            }
            sousTotal = sousTotal + total;
            ++ligne;

            for (const TDecompte *dec : p->ListDecompte) {
                QCOMPARE(Nombre(decomptes('A', ligneDecompte)), double(p->Id));
                QCOMPARE(Texte(decomptes('B', ligneDecompte)), p->Texte);
                QCOMPARE(Texte(decomptes('C', ligneDecompte)), dec->Localisation);
                QCOMPARE(Texte(decomptes('D', ligneDecompte)), dec->Decompte);
                QCOMPARE(Nombre(decomptes('E', ligneDecompte)), dec->Qte.toDouble());
                QCOMPARE(decomptes('E', ligneDecompte).value(QStringLiteral("format")).toString(), FormatQuantite(d));
                QCOMPARE(Texte(decomptes('F', ligneDecompte)), p->Unite);
                ++ligneDecompte;
            }
        }
        VerifierFormule(metre('H', ligneRubrique), QStringLiteral("=SUBTOTAL(9,H%1:H%2)").arg(ligneRubrique + 1).arg(ligne - 1),
                        sousTotal);
        sommeLignes = sommeLignes + sousTotal;
    }
    QCOMPARE(decomptes.derniereLigne, ligneDecompte - 1);

    // The line totals add up to the program's total before tax, exactly.
    QCOMPARE(sommeLignes.raw(), doc.HtProjet().raw());
    const int ht = ligne + 1;
    QVERIFY(!metre.cellules.contains(QStringLiteral("H%1").arg(ligne)));
    QCOMPARE(Texte(metre('C', ht)), QStringLiteral("Total HT"));
    QCOMPARE(Texte(metre('C', ht + 1)), QStringLiteral("TVA (%1 %)").arg(QLocale().toString(doc.TvaProjet().toDouble(), 'g', QLocale::FloatingPointShortest)));
    QCOMPARE(Texte(metre('C', ht + 2)), QStringLiteral("Total TTC"));
    const Currency tva = TvaDuTotal(doc.HtProjet(), doc.TvaProjet());
    VerifierFormule(metre('H', ht), QStringLiteral("=SUBTOTAL(9,H2:H%1)").arg(ligne), doc.HtProjet());
    QVERIFY(metre('H', ht + 1).value(QStringLiteral("formule")).toString().startsWith(QStringLiteral("=SIGN(H%1)").arg(ht)));
    VerifierFormule(metre('H', ht + 1), metre('H', ht + 1).value(QStringLiteral("formule")).toString(), tva);
    VerifierFormule(metre('H', ht + 2), QStringLiteral("=H%1+H%2").arg(ht).arg(ht + 1), doc.HtProjet() + tva);
    QCOMPARE(metre.derniereLigne, ht + 2);

    for (char col : {'A', 'C', 'D'})
        VerifierLargeur(metre, col);
    for (char col : {'B', 'C', 'D'})
        VerifierLargeur(decomptes, col);
    for (char col : {'E', 'F', 'G', 'H'})
        QVERIFY(metre.largeurs.value(QString(QLatin1Char(col))).toDouble() >= 10);
}

// A project of many sections and prestations with varied units, quantities and prices.
void RemplirProjetGenere(TToisage &doc)
{
    QRandomGenerator hasard(20261217);
    doc.ListUnite.Emplace(QStringLiteral("U"), 0);
    doc.ListUnite.Emplace(QStringLiteral("m2"), 2);
    doc.ListUnite.Emplace(QStringLiteral("m3"), 3);
    doc.ListUnite.Emplace(QStringLiteral("ml"), 1);
    const QStringList unites = {QStringLiteral("U"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("ml"),
                                QStringLiteral("h")};
    doc.setTvaProjet(Currency::fromDouble(20));
    doc.setPourcentProjet(Currency::fromDouble(7.5));
    quint16 id = 1;
    for (int s = 0; s < 40; ++s) {
        auto *r = doc.ListRubPres.Emplace(QStringLiteral("Lot %1 — travaux").arg(s + 1));
        for (int i = 0; i < 25; ++i) {
            auto *p = r->ListPrestation.Emplace(id++, QStringLiteral("Prestation %1.%2").arg(s + 1).arg(i + 1),
                                                unites[int(hasard.bounded(unites.size()))],
                                                Currency::fromRaw(hasard.bounded(1, 20000000)),
                                                Currency::fromRaw(hasard.bounded(0, 10000000)), Currency());
            if (hasard.bounded(5) == 0)
                continue;  // not counted
            p->ACompter = true;
            double qte = 0;
            for (int d = 0, n = 1 + int(hasard.bounded(3)); d < n; ++d) {
                const Currency q = Currency::fromRaw(hasard.bounded(1, 5000000));
                p->ListDecompte.Emplace(QStringLiteral("Pièce %1").arg(d + 1), QStringLiteral("L*H"), q);
                qte += q.toDouble();
            }
            p->Qte = static_cast<float>(qte);
        }
    }
    doc.CalculerTotalGeneral();
}

} // namespace

class TestExportClasseur : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    Classeur ecrireEtRelire(const TToisage &doc, const QString &nom)
    {
        const QString chemin = m_dossier.filePath(nom);
        EcrireClasseur(doc, chemin);
        Classeur c;
        if (!Relire(chemin, c))
            qFatal("classeur illisible : %s", qPrintable(chemin));
        return c;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void projetExemple()
    {
        TToisage doc(QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/metres/Exemple - Appartement Durand.ql2"));
        doc.Charger();
        QStringList anomalies;
        doc.CalculerToisage(anomalies, false);
        doc.CalculerTotalGeneral();
        QVERIFY(doc.HtProjet() > Currency());
        const Classeur c = ecrireEtRelire(doc, QStringLiteral("exemple.xlsx"));
        VerifierClasseur(doc, c);
    }

    void projetGenere()
    {
        TToisage doc;
        RemplirProjetGenere(doc);
        const Classeur c = ecrireEtRelire(doc, QStringLiteral("genere.xlsx"));
        VerifierClasseur(doc, c);
    }

    void cas_data()
    {
        QTest::addColumn<QString>("prix");      // sale price of the one counted line
        QTest::addColumn<float>("quantite");
        QTest::addColumn<QString>("tva");
        QTest::addColumn<QString>("pourcent");
        QTest::addColumn<QString>("texte");
        // 100,125 € before tax at 20 %: 20,025 of VAT is a tie, kept even (20,02), not 20,03.
        QTest::newRow("TVA à égalité, au pair") << "100.125" << 1.0f << "20" << "0" << "Pose";
        QTest::newRow("TVA à égalité, vers le haut") << "100.175" << 1.0f << "20" << "0" << "Pose";
        QTest::newRow("TVA réduite, pourcentage") << "33.3333" << 3.0f << "5.5" << "12.5" << "Dépose";
        QTest::newRow("prix négatif (remise)") << "-250" << 1.0f << "20" << "0" << "Remise commerciale";
        QTest::newRow("texte qui commence par =") << "10" << 2.0f << "10" << "0" << "=1+1 (texte, pas une formule)";
        QTest::newRow("quantité arrondie à l'unité") << "12.5" << 2.5f << "20" << "0" << "Forfait";
        // A large price raised by 7,5 %: the unit price is the reports' (double precision), the
        // line total the general total's (single-precision factor); they differ here.
        QTest::newRow("grand prix et pourcentage") << "99999.99" << 1.0f << "20" << "7.5" << "Charpente complète";
    }
    void cas()
    {
        QFETCH(QString, prix);
        QFETCH(float, quantite);
        QFETCH(QString, tva);
        QFETCH(QString, pourcent);
        QFETCH(QString, texte);
        TToisage doc;
        doc.ListUnite.Emplace(QStringLiteral("U"), 0);
        doc.setTvaProjet(Currency::fromDouble(tva.toDouble()));
        doc.setPourcentProjet(Currency::fromDouble(pourcent.toDouble()));
        doc.setTitreImpression(QStringLiteral("Devis n° 12"));
        auto *p = doc.ListRubPres.Emplace(QStringLiteral("Section"))
                      ->ListPrestation.Emplace(quint16(7), texte, QStringLiteral("U"),
                                               Currency::fromDouble(prix.toDouble()), Currency::fromInt(1), Currency());
        p->ACompter = true;
        p->Qte = quantite;
        p->ListDecompte.Emplace(QStringLiteral("Ici"), QStringLiteral("="), Currency::fromDouble(quantite));
        doc.CalculerTotalGeneral();
        const Classeur c = ecrireEtRelire(doc, QStringLiteral("cas.xlsx"));
        VerifierClasseur(doc, c);
    }

    void documentEssai()
    {
        TToisage doc(QStringLiteral("/chantiers/Durand cuisine.ql2"));
        RemplirDocumentEssai(doc, 3);
        doc.CalculerTotalGeneral();
        const Classeur c = ecrireEtRelire(doc, QStringLiteral("essai.xlsx"));
        VerifierClasseur(doc, c);
    }

    // Nothing counted: the header, no line, and totals of zero that still compute.
    void rienDeCompte()
    {
        TToisage doc;
        doc.ListUnite.Emplace(QStringLiteral("U"), 0);
        doc.ListRubPres.Emplace(QStringLiteral("Vide"))
            ->ListPrestation.Emplace(quint16(1), QStringLiteral("Jamais mesurée"), QStringLiteral("U"), Currency::fromInt(5),
                                     Currency::fromInt(1), Currency());
        doc.CalculerTotalGeneral();
        const Classeur c = ecrireEtRelire(doc, QStringLiteral("vide.xlsx"));
        VerifierClasseur(doc, c);
        QCOMPARE(c.feuilles[0].derniereLigne, 5);
        QCOMPARE(c.feuilles[1].derniereLigne, 1);
    }

    // A target that cannot be written: a French message, nothing left behind.
    void dossierAbsent()
    {
        TToisage doc;
        const QString chemin = m_dossier.filePath(QStringLiteral("absent/classeur.xlsx"));
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, EcrireClasseur(doc, chemin));
        QVERIFY(!QFileInfo::exists(chemin));
    }

    // No room for the library's temporary files: the message says so, in French.
    void dossierTemporaireInutilisable()
    {
        TToisage doc;
        const QString chemin = m_dossier.filePath(QStringLiteral("classeur.xlsx"));
        // A file where the temporary folder should be: nothing can be created in it.
        const QString pasUnDossier = m_dossier.filePath(QStringLiteral("temporaire"));
        {
            QFile f(pasUnDossier);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray avant = qgetenv("TMPDIR");
        qputenv("TMPDIR", pasUnDossier.toUtf8());
        QString message;
        try {
            EcrireClasseur(doc, chemin);
        } catch (const ErreurFichier &e) {
            message = e.message();
        }
        if (avant.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", avant);
        QVERIFY2(message.endsWith(QStringLiteral(" : le dossier temporaire « %1 » est plein ou inaccessible.")
                                      .arg(QDir::toNativeSeparators(pasUnDossier))),
                 qPrintable(message));
        QVERIFY(!QFileInfo::exists(chemin));
    }

    void cheminClasseur_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("classeur");
        QTest::newRow("xlsx") << "export.xlsx" << true;
        QTest::newRow("XLSX") << "/tmp/EXPORT.XLSX" << true;
        QTest::newRow("xls") << "export.xls" << false;
        QTest::newRow("csv") << "export.csv" << false;
        QTest::newRow("dossier xlsx") << "/tmp/a.xlsx/export.csv" << false;
        QTest::newRow("sans extension") << "xlsx" << false;
    }
    void cheminClasseur()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, classeur);
        QCOMPARE(EstCheminClasseur(chemin), classeur);
    }
};

QTEST_MAIN(TestExportClasseur)
#include "tst_exportclasseur.moc"
