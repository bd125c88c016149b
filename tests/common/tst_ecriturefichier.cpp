// The one write path: a failure at any call of a save leaves the former file and the folder
// as they were, says why in French, and leaves no temporary file behind.
#include <QtTest>

#include "../DisqueDefaillant.h"
#include "../FichiersEssai.h"
#include "common/Erreurs.h"
#include "common/FichierIni.h"

using namespace Qt::StringLiterals;

namespace {

// Fills the buffer with the repeating run a to z, so the expected bytes are known and are not all
// the same value.
QByteArray octetsEssai(qsizetype taille)
{
    QByteArray b;
    b.reserve(taille);
    for (qsizetype i = 0; i < taille; ++i)
        b.append(static_cast<char>('a' + i % 26));
    return b;
}

// Writes with QFile directly, not through EcrireFichier, so the former file is set up without the
// code under test.
void ecrireDirect(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), octets.size());
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    // A missing file reads as empty, so it never equals the non-empty bytes a test expects.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestEcritureFichier : public QObject
{
    Q_OBJECT
private slots:
    void defaillances_data()
    {
        QTest::addColumn<QString>("sorte");
        // taille is only used by the brut rows; the ini rows save the settings text instead.
        QTest::addColumn<qsizetype>("taille");
        QTest::addColumn<bool>("ancien");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("texte");
        // appels is the number of calls a save makes that can be failed. The empty file has one
        // call fewer than the 2800-byte file, and 3 * TailleBlocEcriture + 17 bytes span four
        // blocks, which gives 8.
        QTest::addColumn<int>("appels");
        const auto plein = int(TCauseEcriture::DisquePlein);
        QTest::newRow("petit fichier, disque plein") << u"brut"_s << qsizetype(2800) << true << plein << u"disque plein"_s << 5;
        QTest::newRow("fichier vide") << u"brut"_s << qsizetype(0) << true << plein << u"disque plein"_s << 4;
        QTest::newRow("grand fichier, entrée-sortie") << u"brut"_s << qsizetype(3 * TailleBlocEcriture + 17) << true
                                                      << int(TCauseEcriture::EntreeSortie) << u"erreur d'entrée-sortie"_s << 8;
        QTest::newRow("réglages, accès refusé") << u"ini"_s << qsizetype(0) << true << int(TCauseEcriture::AccesRefuse)
                                                << u"accès refusé"_s << 5;
        // With no former file, the save is a creation, and the cause here is a missing folder.
        QTest::newRow("nouveau fichier, dossier introuvable") << u"brut"_s << qsizetype(100) << false
                                                              << int(TCauseEcriture::DossierIntrouvable)
                                                              << u"dossier introuvable"_s << 5;
    }

    void defaillances()
    {
        QFETCH(QString, sorte);
        QFETCH(qsizetype, taille);
        QFETCH(bool, ancien);
        QFETCH(int, cause);
        QFETCH(QString, texte);
        QFETCH(int, appels);
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(u"cible.dat"_s);
        // Only the rows with ancien set get a former file, which every failed save must then leave
        // untouched.
        if (ancien)
            ecrireDirect(cible, "ancien contenu, à garder\r\n");

        TFichierIni ini;
        ini.Ecrire(u"Config"_s, u"Theme"_s, u"Diamant"_s);
        // The ini row expects Sauver to write exactly the UTF-8 of the settings text built just
        // above.
        const QByteArray nouveau = sorte == u"ini"_s ? ini.Texte().toUtf8() : octetsEssai(taille);
        const auto enregistrer = [&] {
            if (sorte == u"ini"_s)
                ini.Sauver(cible);
            else
                EcrireFichier(cible, nouveau);
        };
        // Runs the save once for each call failed in turn, with the given cause, and checks the
        // message text, then runs it once more with no fault.
        const BilanDefaillances bilan = InjecterDefaillances(dossier.path(), enregistrer, TCauseEcriture(cause), texte);
        QVERIFY2(bilan.defaut.isEmpty(), qPrintable(bilan.defaut));
        QCOMPARE(bilan.echecs, appels);
        // Every failed call must both have raised an error and left the folder as it was, so both
        // counts equal appels.
        QCOMPARE(bilan.intacts, appels);
        // The run without a fault wrote the new bytes, and nothing else is in the folder.
        QCOMPARE(lire(cible), nouveau);
        // The only name left in the folder is the target, so no temporary file outlives a save.
        QCOMPARE(ContenuDossier(dossier.path()).keys(), QStringList{u"cible.dat"_s});
    }

    // The message names the file, the cause, and whether the former file is kept.
    void message()
    {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(u"projet.ql2"_s);
        ecrireDirect(cible, "01\r\n");
        // This object lives to the end of the function, so the EcrireFichier call below runs under
        // a full-disk fault.
        DefaillanceDisque defaillance(2, TCauseEcriture::DisquePlein);
        try {
            EcrireFichier(cible, "nouveau");
            QFAIL("l'écriture aurait dû échouer");
        } catch (const ErreurFichier &e) {
            // The path is quoted in the platform's own separators, and the message says the former
            // file is kept because one was written just above.
            QCOMPARE(e.message(), u"Impossible d'enregistrer le fichier « %1 » : disque plein. "
                                  "Le fichier précédent est conservé."_s.arg(QDir::toNativeSeparators(cible)));
        }
    }

    // Faults the machine's disk really gives.
    void disqueReel_data()
    {
        QTest::addColumn<QString>("relatif");
        QTest::addColumn<QString>("texte");
        // The rows differ in why the path cannot be written; each expects its own cause in the
        // message.
        QTest::newRow("dossier absent") << u"absent/p.ql2"_s << u"dossier introuvable"_s;
        QTest::newRow("parent qui est un fichier") << u"fichier/p.ql2"_s << u"dossier introuvable"_s;
        QTest::newRow("cible qui est un dossier") << u"dossier"_s << u"accès refusé"_s;
        QTest::newRow("aucun nom") << QString() << u"aucun nom de fichier"_s;
    }

    void disqueReel()
    {
        QFETCH(QString, relatif);
        QFETCH(QString, texte);
        QTemporaryDir dossier;
        ecrireDirect(dossier.filePath(u"fichier"_s), "x");
        // These two entries exist for the rows that use a file as a parent folder and a folder as
        // the target.
        QVERIFY(QDir(dossier.path()).mkdir(u"dossier"_s));
        const auto avant = ContenuDossier(dossier.path());
        try {
            // The aucun nom row passes an empty path rather than dossier.filePath(""), which would
            // name the folder itself.
            EcrireFichier(relatif.isEmpty() ? QString() : dossier.filePath(relatif), "octets");
            QFAIL("l'écriture aurait dû échouer");
        } catch (const ErreurFichier &e) {
            QVERIFY2(e.message().contains(texte), qPrintable(e.message()));
        }
        QCOMPARE(ContenuDossier(dossier.path()), avant);
        // The target that is a folder must still be a folder, not replaced by a file.
        QVERIFY(QFileInfo(dossier.filePath(u"dossier"_s)).isDir());
    }

    // A folder the user may not write into (only meaningful without administrator rights).
    void dossierEnLectureSeule()
    {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(u"p.ql2"_s);
        ecrireDirect(cible, "ancien");
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::ExeOwner);
        // If the folder is still writable after write permission was taken away, the rights
        // override it, so the test skips. Permissions are restored first so the temporary folder
        // can be removed.
        if (QFileInfo(dossier.path()).isWritable()) {
            QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("les droits d'administrateur passent outre la lecture seule");
        }
        QString message;
        try {
            EcrireFichier(cible, "nouveau");
        } catch (const ErreurFichier &e) {
            message = e.message();
        }
        // Permissions are restored before any check, because a failed QVERIFY returns at once and
        // would otherwise leave a folder that cannot be cleaned up.
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(message.contains(u"accès refusé"_s), qPrintable(message));
        QCOMPARE(lire(cible), QByteArray("ancien"));
    }

    // Replacing keeps the former file's permissions and goes through a link to the file it names.
    void remplacement()
    {
        QTemporaryDir dossier;
        const QString vrai = dossier.filePath(u"vrai.ql2"_s);
        const QString lien = dossier.filePath(u"lien.ql2"_s);
        ecrireDirect(vrai, "ancien");
        const auto droits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(vrai, droits));
        // Creating a link can fail where the platform or user lacks the right, and that is a
        // reason to skip, not a failure.
        if (!QFile::link(vrai, lien))
            QSKIP("pas de liens symboliques ici");
        EcrireFichier(lien, "nouveau");
        // The link is written through, not replaced by an ordinary file.
        QVERIFY(QFileInfo(lien).isSymLink());
        QCOMPARE(lire(vrai), QByteArray("nouveau"));
        // Only these five bits are compared. WriteGroup and ReadOther are included to catch bits
        // that were added, while bits outside the mask are ignored.
        QCOMPARE(QFileInfo(vrai).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                  | QFile::WriteGroup | QFile::ReadOther),
                 droits);
    }

    // A chain of links, absolute or relative, leads to the real file: it is the one replaced,
    // and every link stays a link.
    void chaineDeLiens_data()
    {
        QTest::addColumn<bool>("relatifs");
        QTest::newRow("absolus") << false;
        QTest::newRow("relatifs") << true;
    }
    void chaineDeLiens()
    {
        QFETCH(bool, relatifs);
        QTemporaryDir dossier;
        QVERIFY(QDir(dossier.path()).mkpath(u"sous"_s));
        const QString vrai = dossier.filePath(u"sous/vrai.ql2"_s);
        const QString b = dossier.filePath(u"b.ql2"_s);
        const QString a = dossier.filePath(u"a.ql2"_s);
        ecrireDirect(vrai, "ancien");
        // Relative links resolve from the link's own folder: b points to sous/vrai.ql2, and a
        // points to b.ql2, both beside them.
        const bool liens = relatifs ? QFile::link(u"sous/vrai.ql2"_s, b) && QFile::link(u"b.ql2"_s, a)
                                    : QFile::link(vrai, b) && QFile::link(b, a);
        if (!liens)
            QSKIP("pas de liens symboliques ici");
        // CibleLiens follows both links to the absolute path of the real file.
        QCOMPARE(CibleLiens(a), QFileInfo(vrai).absoluteFilePath());
        EcrireFichier(a, "nouveau");
        QVERIFY(QFileInfo(a).isSymLink());
        QVERIFY(QFileInfo(b).isSymLink());
        QCOMPARE(lire(vrai), QByteArray("nouveau"));
    }

    void boucleDeLiens()
    {
        QTemporaryDir dossier;
        const QString a = dossier.filePath(u"a.ql2"_s);
        const QString b = dossier.filePath(u"b.ql2"_s);
        // a and b point at each other, so no real file is ever reached.
        if (!QFile::link(b, a) || !QFile::link(a, b))
            QSKIP("pas de liens symboliques ici");
        // The loop must end in an error, not in endless following; a stays a link.
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, EcrireFichier(a, "x"));
        QVERIFY(QFileInfo(a).isSymLink());
    }

    // Names the file system cannot hold are refused with their reason, never written otherwise.
    void nomsRefuses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("raison");
        // 252 letters plus .ql2 make 256 bytes.
        QTest::newRow("256 octets") << QString(252, u'n') + u".ql2"_s << u"nom de fichier trop long"_s;
        // In UTF-8, é takes two bytes, so 126 of them plus .ql2 also make 256 bytes in only 130
        // characters: the limit counts bytes, not characters.
        QTest::newRow("accents, 256 octets") << QString(126, QChar(0xE9)) + u".ql2"_s << u"nom de fichier trop long"_s;
        // 0xD800 on its own is a lone surrogate, which has no encoding on disk.
        QTest::newRow("demi-caractère") << u"devis"_s + QChar(0xD800) + u".ql2"_s
                                        << u"caractères que le système de fichiers ne sait pas écrire"_s;
    }
    void nomsRefuses()
    {
        QFETCH(QString, nom);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        QString message;
        try {
            EcrireFichier(dossier.filePath(nom), "contenu");
        } catch (const ErreurFichier &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(raison), qPrintable(message));
        // Hidden is included because temporary files start with a dot; not even one may remain.
        QVERIFY(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // What a killed save left (« .<nom>.<xxxx>.tmp ») goes at the next save of that file, once it
    // is old enough not to be another program's save under way; nothing else is touched.
    void temporairesPerimes()
    {
        QTemporaryDir dossier;
        const QString cible = dossier.filePath(u"p.ql2"_s);
        const QDir d(dossier.path());
        // Each name tests one rule. The first is this file's leftover in the expected form; the
        // second has the form but stays recent; the third belongs to another file; the fourth has
        // a space in its middle part.
        const QStringList noms{u".p.ql2.k3j9x2.tmp"_s, u".p.ql2.recent.tmp"_s, u".autre.ql2.k3j9x2.tmp"_s,
                               u".p.ql2.a b.tmp"_s};
        for (const QString &nom : noms)
            ecrireDirect(d.filePath(nom), "reste");
        const QDateTime vieux = QDateTime::currentDateTime().addSecs(-3600);
        // Three of the files are aged by an hour. The recent one keeps its fresh date, so it
        // passes for a save still under way.
        for (const QString &nom : {noms.at(0), noms.at(2), noms.at(3)})
            DaterEssai(d.filePath(nom), vieux);
        EcrireFichier(cible, "nouveau");
        QVERIFY(!QFile::exists(d.filePath(noms.at(0))));
        // Only the first file went: a file that is too recent, another file's leftover, or a
        // middle part that is not in the expected form all stay.
        for (const QString &nom : {noms.at(1), noms.at(2), noms.at(3)})
            QVERIFY2(QFile::exists(d.filePath(nom)), qPrintable(nom));
    }
};

QTEST_GUILESS_MAIN(TestEcritureFichier)
#include "tst_ecriturefichier.moc"
