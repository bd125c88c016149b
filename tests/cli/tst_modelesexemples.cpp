// The sample models of the workspace: each reads back and writes the very same bytes,
// passes the check of its calculations, and is what its description produces today.
#include <QtTest>

namespace {

const QString DossierModeles = QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/modeles");

struct Resultat
{
    int code = -1;
    QString sortie;
    QString erreurs;
};

Resultat cli(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUANTELIO_CLI), arguments);
    Resultat r;
    if (!p.waitForFinished(60000))
        return r;
    r.code = p.exitCode();
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
        const QByteArray octets = lire(DossierModeles + QLatin1Char('/') + nom);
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
            const Resultat r = cli({QStringLiteral("--locale"), QLatin1String(locale), QStringLiteral("resave"),
                                    DossierModeles + QLatin1Char('/') + nom, sortie});
            QVERIFY2(r.code == 0, qPrintable(r.erreurs));
            // Under a dot locale the decimal separator of the numbers changes, nothing else.
            QByteArray attendu = lire(DossierModeles + QLatin1Char('/') + nom);
            QByteArray obtenu = lire(sortie);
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
            const Resultat r = cli({QStringLiteral("--locale"), QLatin1String(locale), QStringLiteral("check"),
                                    DossierModeles + QLatin1Char('/') + nom});
            QVERIFY2(r.code == 0, qPrintable(r.sortie + r.erreurs));
            QCOMPARE(r.sortie, QString());
        }
    }

    // The committed files are exactly what the descriptions give, so neither drifts from the other.
    void generationAJour()
    {
        QTemporaryDir dossier;
        const Resultat r = cli({QStringLiteral("--locale"), QStringLiteral("en_US"),
                                QStringLiteral("modeles-exemples"), dossier.path()});
        QVERIFY2(r.code == 0, qPrintable(r.erreurs));
        const QStringList generes = QDir(dossier.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(generes, QDir(DossierModeles).entryList({QStringLiteral("*.qlm")}, QDir::Files, QDir::Name));
        for (const QString &nom : generes)
            QVERIFY2(lire(dossier.filePath(nom)) == lire(DossierModeles + QLatin1Char('/') + nom), qPrintable(nom));
    }
};

QTEST_GUILESS_MAIN(TestModelesExemples)
#include "tst_modelesexemples.moc"
