// quantelio2-cli init-workspace: the tree and the sample models are created where absent,
// and nothing the user already has is ever replaced.
#include <QtTest>

#include "LancementCli.h"

namespace {

struct Resultat
{
    int code = -1;
    QStringList lignes;
    QString erreurs;
};

Resultat initialiser(const QString &documents)
{
    const ResultatCli cli = LancerCli({QStringLiteral("init-workspace")}, documents);
    return {cli.code, cli.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts), cli.erreur};
}

const QStringList Dossiers = {
    QStringLiteral("Quantelio 2"),
    QStringLiteral("Quantelio 2/Dossiers"),
    QStringLiteral("Quantelio 2/Dossiers/Modeles"),
    QStringLiteral("Quantelio 2/Dossiers/Metres"),
    QStringLiteral("Quantelio 2/Dossiers/Exportations"),
    QStringLiteral("Quantelio 2/Etats"),
    QStringLiteral("Quantelio 2/Secours"),
};

QStringList modeles(const QString &documents)
{
    return QDir(documents + QStringLiteral("/Quantelio 2/Dossiers/Modeles"))
        .entryList({QStringLiteral("*.qlm")}, QDir::Files, QDir::Name);
}


} // namespace

class TestEspaceTravail : public QObject
{
    Q_OBJECT
private slots:
    void premierLancement()
    {
        QTemporaryDir documents;
        const Resultat r = initialiser(documents.path());
        QCOMPARE(r.code, 0);
        for (const QString &d : Dossiers) {
            QVERIFY2(QFileInfo(documents.filePath(d)).isDir(), qPrintable(d));
            QVERIFY2(r.lignes.contains(QDir::toNativeSeparators(documents.filePath(d))), qPrintable(d));
        }
        const QStringList samples = modeles(documents.path());
        QVERIFY(samples.size() >= 2);
        for (const QString &m : samples) {
            const QString chemin = documents.filePath(QStringLiteral("Quantelio 2/Dossiers/Modeles/") + m);
            QVERIFY(r.lignes.contains(QDir::toNativeSeparators(chemin)));
            QVERIFY(QFileInfo(chemin).size() > 1000);
            QVERIFY2(QFileInfo(chemin).isWritable(), qPrintable(m));
        }
        for (const char *etat : {"ResultatMetre.Fr3", "ResultatMarge.Fr3"}) {
            const QString chemin = documents.filePath(QStringLiteral("Quantelio 2/Etats/") + QLatin1String(etat));
            QVERIFY2(QFileInfo(chemin).size() > 0, etat);
            QVERIFY(r.lignes.contains(QDir::toNativeSeparators(chemin)));
        }
        const QString projet = documents.filePath(QStringLiteral("Quantelio 2/Dossiers/Metres/Exemple - Appartement Durand.ql2"));
        QVERIFY(r.lignes.contains(QDir::toNativeSeparators(projet)));
        // Only what was created is printed: every folder and file of the new tree, once.
        int crees = 0;
        for (QDirIterator it(documents.filePath(QStringLiteral("Quantelio 2")), QDir::AllEntries | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++crees;
        QCOMPARE(r.lignes.size(), crees + 1);
        QCOMPARE(QSet<QString>(r.lignes.cbegin(), r.lignes.cend()).size(), r.lignes.size());
    }

    // A second run creates nothing; a changed model stays as the user left it, a deleted one comes back.
    void relanceNeRemplaceRien()
    {
        QTemporaryDir documents;
        QCOMPARE(initialiser(documents.path()).code, 0);
        const QStringList samples = modeles(documents.path());
        QVERIFY(samples.size() >= 2);
        const QString dossier = documents.filePath(QStringLiteral("Quantelio 2/Dossiers/Modeles/"));

        const Resultat deuxieme = initialiser(documents.path());
        QCOMPARE(deuxieme.code, 0);
        QCOMPARE(deuxieme.lignes, QStringList());

        {
            QFile modifie(dossier + samples.at(0));
            QVERIFY(modifie.open(QIODevice::WriteOnly | QIODevice::Truncate));
            modifie.write("01Mes conditions\r\n");
        }
        QVERIFY(QFile::remove(dossier + samples.at(1)));
        const QByteArray projetUtilisateur = "01Projet\r\n";
        {
            QFile projet(documents.filePath(QStringLiteral("Quantelio 2/Dossiers/Metres/Salon.ql2")));
            QVERIFY(projet.open(QIODevice::WriteOnly));
            projet.write(projetUtilisateur);
        }

        const QString etat = documents.filePath(QStringLiteral("Quantelio 2/Etats/ResultatMetre.Fr3"));
        {
            QFile modele(etat);
            QVERIFY(modele.open(QIODevice::WriteOnly | QIODevice::Truncate));
            modele.write("<etat/>");
        }

        const Resultat troisieme = initialiser(documents.path());
        QCOMPARE(troisieme.code, 0);
        QCOMPARE(troisieme.lignes, QStringList {QDir::toNativeSeparators(dossier + samples.at(1))});
        QCOMPARE(LireFichier(dossier + samples.at(0)), QByteArray("01Mes conditions\r\n"));
        QCOMPARE(LireFichier(etat), QByteArray("<etat/>"));
        QVERIFY(QFileInfo(dossier + samples.at(1)).size() > 1000);
        QCOMPARE(LireFichier(documents.filePath(QStringLiteral("Quantelio 2/Dossiers/Metres/Salon.ql2"))), projetUtilisateur);
    }

    // A sample left empty (a full disk during an earlier run) is installed again; a file the
    // user filled is never touched.
    void exempleVideRemplace_data()
    {
        QTest::addColumn<QString>("relatif");
        QTest::newRow("modèle") << QStringLiteral("Quantelio 2/Dossiers/Modeles/");
        QTest::newRow("projet d'exemple") << QStringLiteral("Quantelio 2/Dossiers/Metres/");
        QTest::newRow("modèle d'état") << QStringLiteral("Quantelio 2/Etats/");
    }
    void exempleVideRemplace()
    {
        QFETCH(QString, relatif);
        QTemporaryDir documents;
        QCOMPARE(initialiser(documents.path()).code, 0);
        const QDir dossier(documents.filePath(relatif));
        const QString nom = dossier.entryList(QDir::Files, QDir::Name).value(0);
        QVERIFY(!nom.isEmpty());
        const QString chemin = dossier.filePath(nom);
        const QByteArray original = LireFichier(chemin);
        QVERIFY(original.size() > 1000);
        QVERIFY(QFile::resize(chemin, 0));

        const Resultat r = initialiser(documents.path());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.lignes, QStringList{QDir::toNativeSeparators(chemin)});
        QCOMPARE(LireFichier(chemin), original);
    }

    // A documents folder that cannot hold the tree: a clear error, status 2.
    void dossierImpossible()
    {
        QTemporaryDir documents;
        QFile bloquant(documents.filePath(QStringLiteral("Quantelio 2")));
        QVERIFY(bloquant.open(QIODevice::WriteOnly));
        bloquant.close();
        const Resultat r = initialiser(documents.path());
        QCOMPARE(r.code, 2);
        const QString derniere = r.erreurs.trimmed().section(QLatin1Char('\n'), -1);
        QVERIFY2(derniere.startsWith(QLatin1String("erreur : ")), qPrintable(r.erreurs));
        QVERIFY(derniere.contains(QLatin1String("Quantelio 2")));
    }
};

QTEST_GUILESS_MAIN(TestEspaceTravail)
#include "tst_espacetravail.moc"
