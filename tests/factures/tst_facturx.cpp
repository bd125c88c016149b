#include "FacturesExemple.h"
#include "factures/EcritureCii.h"
#include "factures/FacturX.h"
#include "factures/RegistreFactures.h"
#include "factures/RenduFacture.h"

#include <QtTest>

namespace {

QStringList regles(const QList<TRegleEnDefaut> &defauts)
{
    QStringList r;
    for (const TRegleEnDefaut &d : defauts)
        r << d.regle + QStringLiteral(" : ") + d.message;
    return r;
}

QByteArray facturX(const TFacture &f)
{
    const TTotauxFacture t = CalculerTotaux(f);
    return FabriquerFacturX(f, t, EcrireCii(f, t));
}

// Runs a tool of poppler or qpdf on the bytes (written to a file put for « %f » in the arguments,
// else after them); the exit code, or -1 when the tool is absent.
int outil(const QString &nom, const QStringList &arguments, const QByteArray &pdf, QByteArray *sortie = nullptr)
{
    const QString programme = QStandardPaths::findExecutable(nom);
    if (programme.isEmpty())
        return -1;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("f.pdf"));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return -2;
    f.close();
    QProcess p;
    QStringList args = arguments;
    if (args.contains(QStringLiteral("%f")))
        args.replaceInStrings(QStringLiteral("%f"), chemin);
    else
        args << chemin;
    p.start(programme, args);
    if (!p.waitForFinished(60000))
        return -3;
    if (sortie)
        *sortie = p.readAllStandardOutput();
    return p.exitCode();
}

} // namespace

class TestFacturX : public QObject
{
    Q_OBJECT

private slots:
    void relecture_data();
    void relecture();
    void memesOctets();
    void pdfSansFacture();
    void xmlAltere();
    void plusieursPages();
    void emisDansLeRegistre();
};

void TestFacturX::relecture_data()
{
    LignesTableFactures();
}

void TestFacturX::relecture()
{
    QFETCH(TFacture, facture);
    const TTotauxFacture t = CalculerTotaux(facture);
    const QByteArray xml = EcrireCii(facture, t);
    const QByteArray pdf = FabriquerFacturX(facture, t, xml);
    const TFacturXLu lu = LireFacturX(pdf);
    QVERIFY2(lu.erreur.isEmpty(), qPrintable(lu.erreur));
    QVERIFY(lu.pieceJointe);
    QCOMPARE(lu.xml, xml);
    QCOMPARE(lu.relation, QStringLiteral("Alternative"));
    QVERIFY(lu.dansAF);
    QCOMPARE(lu.sousType, QStringLiteral("text/xml"));
    QCOMPARE(lu.pages, 1);
    const QStringList defauts = regles(VerifierFacturX(pdf));
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));

    const int check = outil(QStringLiteral("qpdf"), {QStringLiteral("--check")}, pdf);
    if (check == -1)
        QSKIP("qpdf absent : structure du PDF non vérifiée");
    QCOMPARE(check, 0);
    // Every font embedded (PDF/A): the « emb » column of pdffonts says yes on every line.
    QByteArray polices;
    if (outil(QStringLiteral("pdffonts"), {}, pdf, &polices) == 0) {
        const QList<QByteArray> lignes = polices.split('\n').mid(2);
        for (const QByteArray &l : lignes)
            if (!l.trimmed().isEmpty())
                QVERIFY2(l.contains(" yes "), l.constData());
    }
}

void TestFacturX::memesOctets()
{
    const TFacture f = TableFacturesExemple().at(1).second;
    QCOMPARE(facturX(f), facturX(f));
}

// A plain PDF (Qt's PDF/A-1b, no attachment) is not a Factur-X file, and says why.
void TestFacturX::pdfSansFacture()
{
    const TFacture f = TableFacturesExemple().at(1).second;
    const QStringList defauts = regles(VerifierFacturX(RendreFacturePdf(f, CalculerTotaux(f))));
    QVERIFY2(defauts.filter(QStringLiteral("FX-PIECE-JOINTE")).size() == 1, qPrintable(defauts.join(QLatin1Char('\n'))));
    QVERIFY2(defauts.filter(QStringLiteral("PDFA-3")).size() >= 1, qPrintable(defauts.join(QLatin1Char('\n'))));
    QCOMPARE(regles(VerifierFacturX(QByteArrayLiteral("pas un PDF"))).filter(QStringLiteral("PDF : ")).size(), 1);
}

void TestFacturX::xmlAltere()
{
    const TFacture f = TableFacturesExemple().at(1).second;
    const TTotauxFacture t = CalculerTotaux(f);
    QByteArray xml = EcrireCii(f, t);
    xml.replace("<ram:GrandTotalAmount>", "<ram:GrandTotalAmount>9");
    const QStringList defauts = regles(VerifierFacturX(FabriquerFacturX(f, t, xml)));
    QVERIFY2(defauts.filter(QStringLiteral("BR-CO-15")).size() == 1, qPrintable(defauts.join(QLatin1Char('\n'))));
}

// A long invoice runs over several pages, numbered, and keeps every line.
void TestFacturX::plusieursPages()
{
    TFacture f = FactureExemple(TTypeFacture::Facture, true);
    for (int i = 1; i <= 80; ++i)
        f.lignes.append(LigneExemple(QStringLiteral("Ouvrage n° %1").arg(i), 100 + i, 2, QStringLiteral("m²"), 1500 + i, 2000));
    const QByteArray pdf = facturX(f);
    QVERIFY(LireFacturX(pdf).pages >= 2);
    QVERIFY(VerifierFacturX(pdf).isEmpty());
    QByteArray texte;
    const int code = outil(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("%f"), QStringLiteral("-")}, pdf, &texte);
    if (code == -1)
        QSKIP("pdftotext absent : texte des pages non vérifié");
    QCOMPARE(code, 0);
    for (int i = 1; i <= 80; ++i)
        QVERIFY2(texte.contains(QStringLiteral("Ouvrage n° %1\n").arg(i).toUtf8())
                     || texte.contains(QStringLiteral("Ouvrage n° %1 ").arg(i).toUtf8()),
                 qPrintable(QString::number(i)));
    QVERIFY(texte.contains("(suite)"));
    const int pages = LireFacturX(pdf).pages;
    for (int i = 1; i <= pages; ++i)
        QVERIFY(texte.contains(QStringLiteral("page %1 / %2").arg(i).arg(pages).toUtf8()));
}

// The issue path with the real maker: the register keeps the Factur-X file, the copy in the
// folder is the same bytes, and it reads back as a valid Factur-X of the number taken.
void TestFacturX::emisDansLeRegistre()
{
    QTemporaryDir dossier;
    TRegistreFactures registre(TRegistreFactures::CheminDansDossiers(dossier.path()));
    TFacture f = TableFacturesExemple().at(2).second;
    f.numero.clear();
    const TDocumentEmis d = registre.Emettre(f, FormatNumeroParDefaut(), FabriquerFacturX, dossier.path());
    QCOMPARE(d.numero, QStringLiteral("F-2026-00001"));
    QFile copie(dossier.filePath(QStringLiteral("F-2026-00001.pdf")));
    QVERIFY(copie.open(QIODevice::ReadOnly));
    QCOMPARE(copie.readAll(), registre.Documents(true).first().pdf);
    QCOMPARE(LireFacturX(d.pdf).xml, d.xml);
    QVERIFY(d.xml.contains("<ram:ID>F-2026-00001</ram:ID>"));
    QVERIFY(VerifierFacturX(d.pdf).isEmpty());
}

QTEST_MAIN(TestFacturX)
#include "tst_facturx.moc"
