// Saving a project or its backup copy while the disk fails at one write call: the former file
// stays byte for byte, the document stays modified, and the error says why.
#include <QtTest>

#include "../DisqueDefaillant.h"
#include "../reports/DocumentEssai.h"

using namespace Qt::StringLiterals;

class TestEnregistrement : public QObject
{
    Q_OBJECT
private slots:
    void defaillances_data()
    {
        QTest::addColumn<bool>("copie");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("texte");
        QTest::newRow("petit projet, disque plein") << false << 0 << int(TCauseEcriture::DisquePlein) << u"disque plein"_s;
        QTest::newRow("grand projet, entrée-sortie") << false << 400 << int(TCauseEcriture::EntreeSortie)
                                                     << u"erreur d'entrée-sortie"_s;
        QTest::newRow("copie de secours, disque plein") << true << 0 << int(TCauseEcriture::DisquePlein)
                                                        << u"disque plein"_s;
    }

    void defaillances()
    {
        QFETCH(bool, copie);
        QFETCH(int, sections);
        QFETCH(int, cause);
        QFETCH(QString, texte);
        QTemporaryDir dossier;
        TToisage doc(dossier.filePath(u"projet.ql2"_s));
        RemplirDocumentEssai(doc, sections);
        doc.Sauver();
        const QString secours = dossier.filePath(u"projet.bak"_s);
        doc.ExecBackup(secours);
        doc.setNomClient(u"Dupont"_s);

        bool resteModifie = true;
        const auto enregistrer = [&] {
            try {
                if (copie)
                    doc.ExecBackup(secours);
                else
                    doc.Sauver();
            } catch (...) {
                // A save that failed leaves the document to be saved again.
                resteModifie = resteModifie && doc.IsModified();
                throw;
            }
        };
        const BilanDefaillances bilan = InjecterDefaillances(dossier.path(), enregistrer, TCauseEcriture(cause), texte);
        QVERIFY(resteModifie);
        QVERIFY2(bilan.defaut.isEmpty(), qPrintable(bilan.defaut));
        QVERIFY(bilan.echecs >= (sections ? 7 : 5));
        QCOMPARE(bilan.intacts, bilan.echecs);
        qInfo("%d appels d'écriture mis en échec, fichier intact après chacun", bilan.echecs);

        TToisage relu(copie ? secours : doc.Chemin());
        relu.Charger();
        QCOMPARE(relu.NomClient(), u"Dupont"_s);
    }
};

QTEST_GUILESS_MAIN(TestEnregistrement)
#include "tst_enregistrement.moc"
