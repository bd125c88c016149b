// Screenshots of the main window in each theme and of each dialog, for a person to look at.
// Runs only when QUANTELIO_CAPTURES names a folder (and is skipped otherwise).
#include "AideTests.h"
#include "common/Enumerations.h"
#include "dialogs/UCartouche.h"
#include "dialogs/UFormStyle.h"
#include "dialogs/UMemo.h"
#include "dialogs/UTVA.h"
#include "document/ClassesToisage.h"
#include "shell/UFormDm.h"
#include "shell/UGlobales.h"
#include "shell/UMainQL2.h"
#include "shell/USplash.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include "shell/UOngletResultat.h"
#include "shell/UOngletSaisie.h"
#include <QProcess>
#include <QProgressBar>

class TestCaptures : public QObject
{
    Q_OBJECT
    QString m_sortie;
    QTemporaryDir m_documents;

    void enregistrer(QWidget *w, const QString &nom)
    {
        w->show();
        QTest::qWait(150);
        QVERIFY(w->grab().save(m_sortie + QLatin1Char('/') + nom + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        m_sortie = qEnvironmentVariable("QUANTELIO_CAPTURES");
        if (m_sortie.isEmpty())
            QSKIP("QUANTELIO_CAPTURES not set");
        QDir().mkpath(m_sortie);
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUANTELIO_DOCUMENTS"), m_documents.path());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(QUANTELIO_CLI), {QStringLiteral("init-workspace")});
        QVERIFY(cli.waitForFinished());
    }

    void fenetres_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("aucun") << "Aucun";
        QTest::newRow("Light") << "Light";
        QTest::newRow("Diamond") << "Diamond";
        QTest::newRow("Dark") << "Dark";
    }
    void fenetres()
    {
        QFETCH(QString, theme);
        TFormDM dm;
        TFormMain2 w(&dm);
        dm.FormCreate(m_documents.path(), QStringLiteral(QUANTELIO_SOURCE_DIR "/resources"));
        // The program's styles folder is "Styles"; the sources keep them in "styles".
        CheminStyles = QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/styles/");
        FichierStyle = theme == QLatin1String("Aucun") ? theme : CheminStyles + theme + QStringLiteral(".STYLE");
        dm.ViderTheme();
        if (theme != QLatin1String("Aucun"))
            QVERIFY(dm.ChargerTheme(FichierStyle));
        JeuImageCourant = RenvoiJeuImage(FichierStyle);
        w.FormShow();
        w.resize(1100, 720);
        enregistrer(&w, QStringLiteral("main-") + theme);

        TToisage *doc = dm.MainToisage;
        doc->setChemin(CheminModeles + QStringLiteral("Peinture et rénovation.qlm"));
        doc->Charger();
        doc->ModeleToMetre();
        w.ActiverCommandesDocument(true);
        w.DefinirNomMetre(QStringLiteral("Sans Nom"));
        w.TabSaisie->ChargerTVMinutes();
        emit w.DocumentOuvert();
        enregistrer(&w, QStringLiteral("main-ouvert-") + theme);
        w.TabControl->setCurrentWidget(w.TabResultat);
        enregistrer(&w, QStringLiteral("main-resultat-") + theme);
        w.TabControl->setCurrentWidget(w.TabSaisie);

        TFormCartouche ajout(&dm, TModeAjout, &w);
        enregistrer(&ajout, QStringLiteral("cartouche-ajout-") + theme);
        TFormCartouche modif(&dm, TModeModif, &w);
        enregistrer(&modif, QStringLiteral("cartouche-modif-") + theme);
        modif.AllerAuChamp(QStringLiteral("Ed_NumeroDevis"));
        enregistrer(&modif, QStringLiteral("cartouche-devis-") + theme);
        modif.AllerAuChamp(QStringLiteral("Ed_FormeJuridique"));
        enregistrer(&modif, QStringLiteral("cartouche-entreprise-") + theme);
        TFormMemo memo(&dm, TMemoCGV, &w);
        enregistrer(&memo, QStringLiteral("memo-") + theme);
        TFormTVA tva(&dm, &w);
        enregistrer(&tva, QStringLiteral("tva-") + theme);
        TFormStyle style(&dm);
        style.findChild<QListWidget *>(QStringLiteral("LbStyle"))->setCurrentRow(theme == QLatin1String("Aucun") ? 0 : 1);
        enregistrer(&style, QStringLiteral("style-") + theme);

        FormDialogue()->Preparer(dm.SBMain, TmConfirmation, QStringLiteral("Le fichier a été modifié. Souhaitez l'enregistrer ?"),
                                 true, QStringLiteral("Quantelio 2"));
        enregistrer(FormDialogue(), QStringLiteral("message-") + theme);
        FormDialogue()->hide();
        // The missing mentions of a devis, with their two answers.
        FormDialogue()->Preparer(dm.SBMain, TmConfirmation,
                                 QStringLiteral("Le devis ne porte pas ces mentions obligatoires :\n– numéro du devis\n"
                                                "– assureur de la garantie décennale"),
                                 true, QStringLiteral("Quantelio 2"));
        FormDialogue()->findChild<QPushButton *>(QStringLiteral("Btn_Yes"))->setText(QStringLiteral("Compléter"));
        FormDialogue()->findChild<QPushButton *>(QStringLiteral("Btn_No"))->setText(QStringLiteral("Imprimer quand même"));
        enregistrer(FormDialogue(), QStringLiteral("mentions-") + theme);
        FormDialogue()->findChild<QPushButton *>(QStringLiteral("Btn_Yes"))->setText(QStringLiteral("Oui"));
        FormDialogue()->findChild<QPushButton *>(QStringLiteral("Btn_No"))->setText(QStringLiteral("Non"));
        FormDialogue()->hide();
        w.FormDestroy();
    }

    void splash()
    {
        TFormSplash s;
        s.ProgressBar1->setValue(60);
        enregistrer(&s, QStringLiteral("splash"));
    }
};

QTEST_MAIN(TestCaptures)
#include "tst_captures.moc"
