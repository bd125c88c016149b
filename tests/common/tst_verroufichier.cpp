// Lock files beside a file open for editing, and the state of a file on disk, as two programs
// editing the same file see them.
#include <QtTest>

#include "../FichiersEssai.h"
#include "common/EmpreinteFichier.h"
#include "common/VerrouFichier.h"

using namespace Qt::StringLiterals;

namespace {

// A lock as another program of this machine writes it.
void verrouDe(const QString &fichier, qint64 processus, const QString &machine = QSysInfo::machineHostName())
{
    EcrireEssai(TVerrouFichier::cheminVerrou(fichier),
           u"marie,%1,2026-12-17T08:30:00Z,%2;\n"_s.arg(machine).arg(processus).toUtf8());
}

} // namespace

class TestVerrouFichier : public QObject
{
    Q_OBJECT
private slots:
    void nomDuVerrou()
    {
        QCOMPARE(TVerrouFichier::cheminVerrou(u"/chantiers/Maison Durand.ql2"_s),
                 u"/chantiers/.~lock.Maison Durand.ql2#"_s);
    }

    // Ours while held, gone when released; the file's name and our process are in it.
    void prendreEtLiberer()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"p.ql2"_s);
        EcrireEssai(fichier, "x");
        {
            TVerrouFichier verrou;
            QVERIFY(verrou.prendre(fichier, u"Maison"_s));
            const auto info = TVerrouFichier::lire(fichier);
            QVERIFY(info);
            QCOMPARE(info->processus, ProcessusCourant());
            QCOMPARE(info->document, u"Maison"_s);
            QVERIFY(TVerrouFichier::estLeNotre(*info));
            QVERIFY(!TVerrouFichier::detenteur(fichier)); // ours: nobody else holds it
        }
        QVERIFY(!QFile::exists(TVerrouFichier::cheminVerrou(fichier)));
    }

    // Another running program holds the file; a program that ended left a stale lock; a lock
    // from another machine cannot be checked and stands.
    void detenteur_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("tenu");
        QTest::newRow("programme vivant") << u"vivant"_s << true;
        QTest::newRow("programme terminé") << u"termine"_s << false;
        QTest::newRow("autre machine") << u"machine"_s << true;
        QTest::newRow("illisible") << u"illisible"_s << false;
    }
    void detenteur()
    {
        QFETCH(QString, cas);
        QFETCH(bool, tenu);
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"p.ql2"_s);
        EcrireEssai(fichier, "x");
        QProcess autre;
        autre.start(u"sleep"_s, {u"30"_s});
        QVERIFY(autre.waitForStarted());
        const qint64 vivant = autre.processId();
        if (cas == u"vivant"_s) {
            verrouDe(fichier, vivant);
        } else if (cas == u"termine"_s) {
            autre.kill();
            autre.waitForFinished();
            verrouDe(fichier, vivant);
        } else if (cas == u"machine"_s) {
            verrouDe(fichier, 1, u"poste-bureau"_s);
        } else {
            EcrireEssai(TVerrouFichier::cheminVerrou(fichier), "n'importe quoi");
        }
        const auto info = TVerrouFichier::detenteur(fichier);
        QCOMPARE(bool(info), tenu);
        if (tenu)
            QVERIFY2(TVerrouFichier::decrire(*info).startsWith(u"marie ("_s), qPrintable(TVerrouFichier::decrire(*info)));
        // Taking it over replaces whatever was there by ours.
        TVerrouFichier verrou;
        QVERIFY(verrou.prendre(fichier));
        QVERIFY(TVerrouFichier::estLeNotre(*TVerrouFichier::lire(fichier)));
        autre.kill();
        autre.waitForFinished();
    }

    // Released, a lock that another program took in the meantime stays its own.
    void libererLaisseLeVerrouDunAutre()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"p.ql2"_s);
        EcrireEssai(fichier, "x");
        TVerrouFichier verrou;
        QVERIFY(verrou.prendre(fichier));
        verrouDe(fichier, ProcessusCourant() + 1);
        verrou.liberer();
        QVERIFY(QFile::exists(TVerrouFichier::cheminVerrou(fichier)));
    }

    // Any change on disk shows, even one that keeps the size and the time.
    void empreinte()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(u"p.ql2"_s);
        EcrireEssai(fichier, "contenu A");
        const TEmpreinteFichier avant = TEmpreinteFichier::de(fichier);
        QVERIFY(avant.existe);
        QCOMPARE(TEmpreinteFichier::de(fichier), avant);
        const QDateTime date = QFileInfo(fichier).lastModified();
        EcrireEssai(fichier, "contenu B");
        DaterEssai(fichier, date);
        const TEmpreinteFichier apres = TEmpreinteFichier::de(fichier);
        QCOMPARE(apres.taille, avant.taille);
        QCOMPARE(apres.modification, avant.modification);
        QVERIFY(apres != avant);
        QVERIFY(QFile::remove(fichier));
        QVERIFY(!TEmpreinteFichier::de(fichier).existe);
    }
};

QTEST_GUILESS_MAIN(TestVerrouFichier)
#include "tst_verroufichier.moc"
