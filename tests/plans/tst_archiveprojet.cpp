// A project and its plans as one .zip archive: written, opened elsewhere byte for byte, and
// archives that would write outside their folder refused whole.
#include "common/Erreurs.h"
#include "plans/ArchiveProjet.h"

#include <QtTest>

#include <zip.h>

using Entrees = QList<QPair<QByteArray, QByteArray>>;

namespace {

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

// An archive with these entries (name, contents), as any zip tool could make it.
void archive(const QString &chemin, const Entrees &entrees)
{
    int erreur = 0;
    zip_t *z = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    QVERIFY(z);
    for (const auto &[nom, contenu] : entrees) {
        // libzip frees the buffer copy with the source: it must outlive zip_close.
        auto *copie = static_cast<char *>(malloc(size_t(qMax<qsizetype>(1, contenu.size()))));
        memcpy(copie, contenu.constData(), size_t(contenu.size()));
        zip_source_t *s = zip_source_buffer(z, copie, zip_uint64_t(contenu.size()), 1);
        QVERIFY(zip_file_add(z, nom.constData(), s, ZIP_FL_ENC_UTF_8) >= 0);
    }
    QCOMPARE(zip_close(z), 0);
}

QString refus(const QString &archive, const QString &dossier)
{
    try {
        OuvrirArchiveProjet(archive, dossier);
    } catch (const ErreurFichier &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestArchiveProjet : public QObject
{
    Q_OBJECT
private slots:
    void allerRetour()
    {
        QTemporaryDir tmp;
        const QDir racine(tmp.path());
        const QByteArray projet = "0100100\r\n0301Mme\r\n0370O\r\n";
        const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(200000, 'x');
        ecrire(racine.filePath(QStringLiteral("chantier/Maison Dupré.ql2")), projet);
        ecrire(racine.filePath(QStringLiteral("chantier/Maison Dupré.plans/plans.json")), "{}");
        ecrire(racine.filePath(QStringLiteral("chantier/Maison Dupré.plans/rdc.pdf")), pdf);
        const QString zip = racine.filePath(QStringLiteral("Maison Dupré.zip"));
        ExporterProjetComplet(racine.filePath(QStringLiteral("chantier/Maison Dupré.ql2")), zip);
        QVERIFY(!QFile::exists(zip + QStringLiteral(".partiel")));

        QVERIFY(racine.mkdir(QStringLiteral("ailleurs")));
        const QString ouvert = OuvrirArchiveProjet(zip, racine.filePath(QStringLiteral("ailleurs")));
        QCOMPARE(ouvert, racine.filePath(QStringLiteral("ailleurs/Maison Dupré.ql2")));
        QCOMPARE(lire(ouvert), projet);
        QCOMPARE(lire(racine.filePath(QStringLiteral("ailleurs/Maison Dupré.plans/rdc.pdf"))), pdf);
        QCOMPARE(lire(racine.filePath(QStringLiteral("ailleurs/Maison Dupré.plans/plans.json"))), QByteArray("{}"));
        // Opened a second time in the same place: nothing is overwritten.
        QVERIFY(refus(zip, racine.filePath(QStringLiteral("ailleurs"))).contains(QStringLiteral("existe déjà")));
    }

    // A project without plans travels alone.
    void sansPlans()
    {
        QTemporaryDir tmp;
        const QDir racine(tmp.path());
        ecrire(racine.filePath(QStringLiteral("a/Seul.ql2")), "0100100\r\n");
        ExporterProjetComplet(racine.filePath(QStringLiteral("a/Seul.ql2")), racine.filePath(QStringLiteral("Seul.zip")));
        QVERIFY(racine.mkdir(QStringLiteral("b")));
        QCOMPARE(OuvrirArchiveProjet(racine.filePath(QStringLiteral("Seul.zip")), racine.filePath(QStringLiteral("b"))),
                 racine.filePath(QStringLiteral("b/Seul.ql2")));
        QCOMPARE(QDir(racine.filePath(QStringLiteral("b"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("Seul.ql2")});
    }

    // Nothing from a refused archive is written, least of all outside the folder chosen.
    void archiveRefusee_data()
    {
        QTest::addColumn<Entrees>("entrees");
        QTest::addColumn<QString>("raison");
        using E = Entrees;
        QTest::newRow("remonte") << E{{"P.ql2", "x"}, {"../P.plans/evil.pdf", "x"}} << "n'est ni le projet";
        QTest::newRow("chemin absolu") << E{{"/tmp/P.ql2", "x"}} << "n'est ni le projet";
        QTest::newRow("sous-dossier") << E{{"P.ql2", "x"}, {"P.plans/a/b.pdf", "x"}} << "n'est ni le projet";
        QTest::newRow("point-point dans les plans") << E{{"P.ql2", "x"}, {"P.plans/..", "x"}} << "n'est ni le projet";
        QTest::newRow("autre fichier") << E{{"P.ql2", "x"}, {"lisezmoi.txt", "x"}} << "n'est ni le projet";
        QTest::newRow("deux projets") << E{{"P.ql2", "x"}, {"Q.ql2", "x"}} << "plusieurs projets";
        QTest::newRow("sans projet") << E{{"P.plans/plans.json", "{}"}} << "aucun projet";
        QTest::newRow("plans d'un autre") << E{{"P.ql2", "x"}, {"Q.plans/plans.json", "{}"}} << "n'est pas celui des plans";
    }
    void archiveRefusee()
    {
        QFETCH(Entrees, entrees);
        QFETCH(QString, raison);
        QTemporaryDir tmp;
        const QDir racine(tmp.path());
        QVERIFY(racine.mkpath(QStringLiteral("cible/dedans")));
        const QString zip = racine.filePath(QStringLiteral("a.zip"));
        archive(zip, entrees);
        const QString message = refus(zip, racine.filePath(QStringLiteral("cible/dedans")));
        QVERIFY2(message.contains(raison), qPrintable(message));
        QCOMPARE(QDir(racine.filePath(QStringLiteral("cible/dedans"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        QCOMPARE(QDir(racine.filePath(QStringLiteral("cible"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("dedans")});
    }

    void pasUneArchive()
    {
        QTemporaryDir tmp;
        const QString faux = QDir(tmp.path()).filePath(QStringLiteral("faux.zip"));
        ecrire(faux, "ceci n'est pas une archive");
        QVERIFY(refus(faux, tmp.path()).contains(QStringLiteral("n'est pas une archive .zip lisible")));
    }
};

QTEST_APPLESS_MAIN(TestArchiveProjet)
#include "tst_archiveprojet.moc"
