#include "document/ClassesToisage.h"

#include "common/Erreurs.h"
#include "common/Windows1252.h"

#include <QtTest>

#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QString exemple()
{
    return QStringLiteral(QUANTELIO_FIXTURES "/document/exemple.ql2");
}

// The document of the example file, built through the editing operations.
void construireExemple(TToisage &doc)
{
    doc.Vider();
    doc.MajInformations({QStringLiteral("Paiement à 30 jours")});
    doc.setTitreClient(QStringLiteral("M."));
    doc.setNomClient(QStringLiteral("Durand"));
    doc.setAdr1Client(QStringLiteral("12 rue des Lilas"));
    doc.setCodPostClient(QStringLiteral("75011"));
    doc.setVilleClient(QStringLiteral("Paris"));
    doc.setNatureProjet(QStringLiteral("Rénovation"));
    doc.setTitreImpression(QStringLiteral("Métré cuisine"));
    doc.setDateProjet(QDate(2024, 3, 5));
    doc.setHtProjet(Currency::fromDouble(1234.5));
    doc.setTvaProjet(Currency::fromInt(20));
    doc.AjouterRubriqueMinutes(QStringLiteral("Peinture"), true);
    doc.AjouterMinute(0, QStringLiteral("Mur"), QStringLiteral("Cuisine"), 1, true);
    doc.AjouterParametre(0, 0, QStringLiteral("Longueur"), QStringLiteral("L"), QStringLiteral("m"), QStringLiteral("3,5"), true);
    doc.AjouterParametre(0, 0, QStringLiteral("Hauteur"), QStringLiteral("H"), QStringLiteral("m"), QStringLiteral("2,5"), true);
    doc.AjouterCalcul(0, 0, QStringLiteral("Surface"), QStringLiteral("L*H"), 1, true, true, true);
    doc.AjouterRubriquePrestations(QStringLiteral("Travaux"), true);
    doc.AjouterPrestations(0, QStringLiteral("Peinture des murs"), QStringLiteral("m2"),
                           Currency::fromDouble(12.5), Currency::fromInt(7), 8.75f, true);
    doc.AjouterUnite(QStringLiteral("m"), 2, true);
    doc.AjouterUnite(QStringLiteral("m2"), 2, true);
}

} // namespace

class TestFichier : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void ecrireExemple()
    {
        QTemporaryDir dir;
        TToisage doc;
        construireExemple(doc);
        doc.setChemin(dir.filePath(QStringLiteral("a.ql2")));
        QVERIFY(doc.IsModified());
        doc.Sauver();
        QVERIFY(!doc.IsModified());
        QCOMPARE(lire(doc.Chemin()), lire(exemple()));
    }

    void lireExemple()
    {
        TToisage doc;
        doc.Vider();
        doc.setChemin(exemple());
        doc.setIsModified(true);
        doc.Charger();
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.Chemin(), exemple());
        QCOMPARE(doc.TexteInfo(), QStringList{QStringLiteral("Paiement à 30 jours")});
        QCOMPARE(doc.TitreClient(), QStringLiteral("M."));
        QCOMPARE(doc.NatureProjet(), QStringLiteral("Rénovation"));
        QCOMPARE(doc.TitreImpression(), QStringLiteral("Métré cuisine"));
        QCOMPARE(doc.DateProjet(), QDate(2024, 3, 5));
        QCOMPARE(doc.HtProjet(), Currency::fromDouble(1234.5));
        QCOMPARE(doc.TvaProjet(), Currency::fromInt(20));
        QCOMPARE(doc.ListRubMin.Count(), 1);
        const TMinutes *m = doc.ListRubMin.at(0)->ListMinutes.at(0);
        QCOMPARE(m->Texte, QStringLiteral("Mur"));
        QCOMPARE(m->Localisation, QStringLiteral("Cuisine"));
        QCOMPARE(m->Modele, 1);
        QCOMPARE(m->ListParam.at(1)->Code, QStringLiteral("H"));
        QCOMPARE(m->ListParam.at(1)->Nom, QStringLiteral("Hauteur"));
        QCOMPARE(m->ListParam.at(1)->Unite, QStringLiteral("m"));
        QCOMPARE(m->ListParam.at(1)->Valeur, QStringLiteral("2,5"));
        const TCalcul *c = m->ListCalcul.at(0);
        QCOMPARE(c->IdPrest, 1);
        QVERIFY(c->Obligatoire && c->Actif);
        QCOMPARE(c->Formule, QStringLiteral("L*H"));
        const TPrestation *p = doc.ListRubPres.at(0)->ListPrestation.at(0);
        QCOMPARE(p->Id, quint16(1));
        QCOMPARE(p->Unite, QStringLiteral("m2"));
        QCOMPARE(p->PrixV, Currency::fromDouble(12.5));
        QCOMPARE(p->PrixR, Currency::fromInt(7));
        QCOMPARE(p->Qte, 8.75f);
        QCOMPARE(doc.ListUnite.Count(), 2);
        QCOMPARE(doc.ListUnite.at(1)->Nom, QStringLiteral("m2"));
    }

    // Each file read into an emptied document and written again; `attendu` empty means the same bytes.
    void allerRetour_data()
    {
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QByteArray>("attendu");
        const QByteArray ansi = lire(exemple());
        const QString contenu = DecoderWindows1252(ansi);
        QTest::newRow("ansi") << ansi << QByteArray();
        QTest::newRow("utf8 bom") << (QByteArrayLiteral("\xEF\xBB\xBF") + contenu.toUtf8()) << QByteArray();
        QStringEncoder le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("utf16 le") << QByteArray(le.encode(contenu)) << QByteArray();
        QStringEncoder be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        QTest::newRow("utf16 be") << QByteArray(be.encode(contenu)) << QByteArray();
        QTest::newRow("lf seuls") << QByteArray(ansi).replace("\r\n", "\n") << ansi;
        QTest::newRow("cr seuls") << QByteArray(ansi).replace("\r\n", "\r") << ansi;
        QTest::newRow("sans fin de derniere ligne") << ansi.chopped(2) << ansi;
        // €, œ and ’ live in 0x80-0x9F of the ANSI code page.
        QByteArray signes = ansi;
        signes.replace("01Paiement", "01\x80 \x9C\x92\x8C Paiement");
        QTest::newRow("euro oe apostrophe") << signes << QByteArray();
        // Unassigned bytes survive a round trip.
        QByteArray inconnus = ansi;
        inconnus.replace("0302Durand", "0302Dur\x81\x8D\x8F\x90\x9Dnd");
        QTest::newRow("octets non attribues") << inconnus << QByteArray();
    }
    void allerRetour()
    {
        QFETCH(QByteArray, entree);
        QFETCH(QByteArray, attendu);
        if (attendu.isEmpty())
            attendu = entree;
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.ql2"));
        ecrire(source, entree);
        TToisage doc;
        doc.Vider();
        doc.setChemin(source);
        doc.Charger();
        QCOMPARE(doc.NomClient().left(3), QStringLiteral("Dur"));
        doc.setChemin(dir.filePath(QStringLiteral("copie.ql2")));
        doc.Sauver();
        QCOMPARE(lire(doc.Chemin()), attendu);
    }
};

QTEST_GUILESS_MAIN(TestFichier)
#include "tst_fichier.moc"
