// Copying plan files into a project's plans folder: a copy that fails at any step, closing
// included, says so and leaves no half copy; a plans folder that is a file is told plainly.
#include <QtTest>

#include "../DisqueDefaillant.h"
#include "../FichiersEssai.h"
#include "common/Erreurs.h"
#include "plans/DossierPlans.h"

using namespace Qt::StringLiterals;

class TestCopiePlans : public QObject
{
    Q_OBJECT
private slots:
    // Calls of one copy: create, write, sync, close, replace.
    void copieEnEchec_data()
    {
        QTest::addColumn<int>("appel");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("raison");
        QTest::newRow("création") << 1 << int(TCauseEcriture::AccesRefuse) << u"accès refusé"_s;
        QTest::newRow("écriture") << 2 << int(TCauseEcriture::DisquePlein) << u"disque plein"_s;
        QTest::newRow("fermeture") << 4 << int(TCauseEcriture::DisquePlein) << u"disque plein"_s;
        QTest::newRow("remplacement") << 5 << int(TCauseEcriture::EntreeSortie) << u"erreur d'entrée-sortie"_s;
    }
    void copieEnEchec()
    {
        QFETCH(int, appel);
        QFETCH(int, cause);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString source = dossier.filePath(u"Plan RDC.pdf"_s);
        EcrireEssai(source, QByteArray(3000, 'p'));
        const QString plans = dossier.filePath(u"Maison.plans"_s);
        QVERIFY(QDir().mkpath(plans));
        QString message;
        {
            DefaillanceDisque defaillance(appel, TCauseEcriture(cause));
            try {
                CopierPlan(source, plans);
            } catch (const ErreurFichier &e) {
                message = e.message();
            }
        }
        QVERIFY2(message.startsWith(u"Impossible de copier le plan"_s), qPrintable(message));
        QVERIFY2(message.contains(raison), qPrintable(message));
        QVERIFY(QDir(plans).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // Without a fault the copy is whole.
        const QString nom = CopierPlan(source, plans);
        QCOMPARE(LireEssai(QDir(plans).filePath(nom)), LireEssai(source));
    }

    // A file where the plans folder should be: one plain message, the file left alone.
    void dossierQuiEstUnFichier()
    {
        QTemporaryDir dossier;
        const QString source = dossier.filePath(u"plan.png"_s);
        EcrireEssai(source, "png");
        const QString plans = dossier.filePath(u"Maison.plans"_s);
        EcrireEssai(plans, "pas un dossier");
        TPlansProjet projet;
        projet.Plans.append(TPlan{u"Plan"_s, u"plan.png"_s, false, {}});
        QString message;
        try {
            EnregistrerDossierPlans(projet, dossier.path(), plans);
        } catch (const ErreurFichier &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"est un fichier et non un dossier"_s), qPrintable(message));
        QCOMPARE(LireEssai(plans), QByteArray("pas un dossier"));
        QVERIFY(ChargerDossierPlans(plans).Plans.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCopiePlans)
#include "tst_copieplans.moc"
