// Plans made to hurt: a PDF whose page tree holds itself, a page a billion points wide, a small
// PNG announcing 24 000 × 24 000 pixels. Each is refused with its reason, within the time limit,
// without the memory it asks for; a plain PDF, PNG or TIFF still opens.
#include "PlanEssai.h"
#include "plans/vue/ImagePlan.h"
#include "plans/vue/OuverturePdf.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString &nom)
{
    return QStringLiteral(QUANTELIO_FIXTURES "/plans/") + nom;
}

} // namespace

class TestPlansHostiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TImagePlan::PermettreGrandesImages(); }

    void pdf_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("raison"); // empty: opens
        QTest::newRow("arbre des pages qui se contient") << fixture(u"boucle.pdf"_s) << u"PDF"_s;
        QTest::newRow("page d'un milliard de points") << fixture(u"mediabox-geante.pdf"_s)
                                                      << u"au-delà des 14 400 points (5 m)"_s;
        QTest::newRow("image nommée PDF") << fixture(u"bombe.png"_s) << u"ce n'est pas un fichier PDF lisible"_s;
        QTest::newRow("absent") << fixture(u"absent.pdf"_s) << u"le fichier est introuvable"_s;
        QTest::newRow("plan ordinaire") << QString() << QString();
    }
    void pdf()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        if (fichier.isEmpty()) {
            fichier = dossier.filePath(u"plan.pdf"_s);
            QVERIFY(PlanEssai::Ecrire(fichier, 3));
        }
        const TPagesPdf pages = TPagesPdf::Lire(fichier, 3000);
        if (raison.isEmpty()) {
            QVERIFY2(pages.Erreur.isEmpty(), qPrintable(pages.Erreur));
            QCOMPARE(pages.Tailles.size(), 3);
            QCOMPARE(pages.Tailles.at(0).toSize(), QSize(595, 842));
            return;
        }
        QVERIFY(pages.Tailles.isEmpty());
        QVERIFY2(pages.Erreur.contains(raison), qPrintable(pages.Erreur));
    }

    // The user stops a PDF that takes its time: the program that opened it is stopped too.
    void annulation()
    {
        int demandes = 0;
        const TPagesPdf pages = TPagesPdf::Lire(fixture(u"boucle.pdf"_s), 60000, [&demandes] { return ++demandes > 2; });
        // The damaged file may also be refused before the third question.
        QVERIFY(!pages.Erreur.isEmpty());
        if (demandes > 2)
            QCOMPARE(pages.Erreur, u"ouverture annulée"_s);
    }

    void images_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QString>("raison");
        QTest::newRow("PNG ordinaire") << u"png"_s << QSize(300, 200) << QString();
        QTest::newRow("TIFF") << u"tif"_s << QSize(300, 200) << QString();
        QTest::newRow("JPEG") << u"jpg"_s << QSize(300, 200) << QString();
        QTest::newRow("PNG de 24 000 × 24 000") << u"bombe"_s << QSize() << u"l'image est trop grande (576 mégapixels)"_s;
    }
    void images()
    {
        QFETCH(QString, format);
        QFETCH(QSize, taille);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        QString chemin = fixture(u"bombe.png"_s);
        if (format != u"bombe"_s) {
            if (!QImageWriter::supportedImageFormats().contains(format.toLatin1()))
                QFAIL(qPrintable(u"le format %1 n'est pas pris en charge : le greffon manque"_s.arg(format)));
            chemin = dossier.filePath(u"plan."_s + format);
            QImage image(taille, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(chemin));
        }
        const TImagePlan plan = TImagePlan::Charger(chemin);
        if (raison.isEmpty()) {
            QVERIFY2(plan.Erreur.isEmpty(), qPrintable(plan.Erreur));
            QCOMPARE(plan.Image.size(), taille);
            return;
        }
        QVERIFY(plan.Image.isNull());
        QVERIFY2(plan.Erreur.startsWith(raison), qPrintable(plan.Erreur));
    }
};

QTEST_MAIN(TestPlansHostiles)
#include "tst_planshostiles.moc"
