// The document commands of the main window. This is the one place where their errors
// become messages (Proteger); the document and the dialogs only raise them.
#include "UMainQL2.h"

#include "UBackupDeCote.h"
#include "UFenetres.h"
#include "UFormDm.h"
#include "UOngletResultat.h"
#include "UGlobales.h"
#include "UMessageDialogue.h"
#include "UOngletSaisie.h"
#include "UTacheFond.h"
#include "common/Enumerations.h"
#include "common/Erreurs.h"
#include "dialogs/UCartouche.h"
#include "dialogs/UFormStyle.h"
#include "dialogs/UMemo.h"
#include "document/ChargementToisage.h"
#include "document/ClassesToisage.h"
#include "edition/Document.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString QuestionModifie()
{
    return QStringLiteral("Le fichier a été modifié. Souhaitez l'enregistrer ?");
}

} // namespace

bool TFormMain2::Proteger(const std::function<void()> &etape)
{
    try {
        etape();
        return true;
    } catch (const Erreur &e) {
        AfficherMessage(FDM->SBMain, TmErreur, e.message(), false, NomProduit());
    } catch (const std::exception &e) {
        AfficherMessage(FDM->SBMain, TmErreur, QString::fromLocal8Bit(e.what()), false, NomProduit());
    }
    return false;
}

namespace {

TFormMain2::ChoixFichier &choixFichier()
{
    static TFormMain2::ChoixFichier choix;
    return choix;
}

} // namespace

void TFormMain2::DefinirChoixFichier(ChoixFichier choix)
{
    choixFichier() = std::move(choix);
}

QString TFormMain2::DemanderFichier(QFileDialog *dialogue)
{
    dialogue->setDirectory(CheminMetres);
    if (choixFichier())
        return QDir::toNativeSeparators(choixFichier()(*dialogue));
    if (dialogue->exec() != QDialog::Accepted || dialogue->selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialogue->selectedFiles().constFirst());
}

void TFormMain2::SupprimerBackup()
{
    if (!FichierBackup.isEmpty() && QFile::exists(FichierBackup))
        QFile::remove(FichierBackup);
}

void TFormMain2::Nouveau()
{
    TDocument *document = FDM->Document;
    document->vider();
    Estomper(0.2);
    if (OuvrirCartouche(FDM, TModeAjout, this) == MrOk) {
        // The model and header of a new document are where its history starts.
        document->contenuRemplace();
        // A new project prints as a devis, its prices from the first page; the cover page of
        // the former order stays one switch away.
        TabResultat->setInterrupteur(QStringLiteral("SwitchPDG"), false);
        ActiverCommandesDocument(true);
        DefinirNomMetre(QStringLiteral("Sans Nom"));
        emit DocumentOuvert();
    }
    Estomper(1);
    TimerBackup->start();
}

void TFormMain2::Ouvrir()
{
    TDocument *document = FDM->Document;
    document->vider();
    const QString fichier = DemanderFichier(OD_Ouvrir);
    if (fichier.isEmpty())
        return;
    OuvrirProjet(fichier);
}

void TFormMain2::OuvrirProjet(const QString &fichier)
{
    TDocument *document = FDM->Document;
    QString message;
    if (!TToisage(fichier).FileToisageExist(message)) {
        AfficherMessage(FDM->SBMain, TmAvertissement, message, false, NomProduit());
        DefinirNomMetre(QString());
        return;
    }
    if (QFileInfo(fichier).size() < SeuilsFond().octetsOuverture) {
        // A file that cannot be read leaves no half-loaded document behind.
        if (Proteger([document, fichier] {
                LireEnNommantLeFichier(fichier, [document, fichier] { document->ouvrir(fichier); });
            }))
            ProjetOuvert(fichier);
        else
            OuvertureEchouee();
        return;
    }
    // A large file is read on another thread into a document of its own: the window stays
    // alive, and the open document (empty) is not touched until the reading is over.
    DefinirOccupe(OccupeOuverture, true,
                  QStringLiteral("Ouverture de « %1 » en cours…").arg(QFileInfo(fichier).fileName()));
    auto lu = std::make_shared<std::unique_ptr<TToisage>>();
    FChargement->lancer(
        [lu, fichier] { LireEnNommantLeFichier(fichier, [&lu, &fichier] { *lu = TDocument::lireFichier(fichier); }); },
        [this, document, lu, fichier](std::exception_ptr erreur) {
            if (FFermetureDemandee) {
                // The window is closing: what was read is dropped unseen.
                OuvertureEchouee();
            } else if (Proteger([document, lu, erreur] {
                           if (erreur)
                               std::rethrow_exception(erreur);
                           document->ouvrirLu(std::move(*lu));
                       })) {
                ProjetOuvert(fichier);
            } else {
                OuvertureEchouee();
            }
            DefinirOccupe(OccupeOuverture, false);
        });
}

void TFormMain2::ProjetOuvert(const QString &fichier)
{
    ActiverCommandesDocument(true);
    DefinirNomMetre(fichier);
    emit DocumentOuvert();
    TimerBackup->start();
}

void TFormMain2::OuvertureEchouee()
{
    DefinirNomMetre(QString());
    ActiverCommandesDocument(false);
}

bool TFormMain2::Enregistrer()
{
    TDocument *document = FDM->Document;
    if (document->chemin().isEmpty())
        return EnregistrerSous();
    if (!Proteger([document] { document->enregistrer(); }))
        return false;
    emit DocumentEnregistre();
    return true;
}

bool TFormMain2::EnregistrerSous()
{
    TDocument *document = FDM->Document;
    const QString fichier = DemanderFichier(SD_SauverSous);
    if (fichier.isEmpty())
        return false;
    // On failure the document keeps its former path.
    if (!Proteger([document, fichier] { document->enregistrer(fichier); }))
        return false;
    DefinirNomMetre(fichier);
    emit DocumentEnregistre();
    return true;
}

void TFormMain2::Fermer()
{
    TToisage *doc = FDM->MainToisage;
    if (doc->IsModified()) {
        const int reponse = AfficherMessage(FDM->SBMain, TmConfirmation, QuestionModifie(), true, NomProduit());
        if (reponse != MrOui && reponse != MrNon)
            return;
        // A save that was cancelled or failed stops the close: nothing is lost.
        if (reponse == MrOui && !Enregistrer())
            return;
    }
    TimerBackup->stop();
    SupprimerBackup();

    FDM->Document->vider();
    TabControl->setCurrentWidget(TabSaisie);
    emit DocumentFerme();
    for (QToolButton *bouton : {Btn_Ajouter, Btn_Creer, Btn_Copier, Btn_Supprimer})
        bouton->setEnabled(false);

    OD_Ouvrir->selectFile(QString());
    SD_SauverSous->selectFile(QString());
    DefinirNomMetre(QString());
    ActiverCommandesDocument(false);
}

bool TFormMain2::FormCloseQuery()
{
    bool peutFermer = true;
    if (FDM->MainToisage && FDM->MainToisage->IsModified()) {
        const int reponse = AfficherMessage(FDM->SBMain, TmConfirmation, QuestionModifie(), true, NomProduit());
        if (reponse == MrOui)
            peutFermer = Enregistrer(); // cancelled or failed: the window stays, nothing is lost
        else
            peutFermer = reponse == MrNon;
    }
    SupprimerBackup();
    return peutFermer;
}

void TFormMain2::TimerBackupTimer()
{
    TToisage *doc = FDM->MainToisage;
    // Busy: the document is being read or computed; the next tick writes the backup.
    if (!doc || !doc->IsModified() || Occupe())
        return;
    // A failing backup is told once, not every minute; it is retried at each tick.
    try {
        doc->ExecBackup(FichierBackup);
        FBackupEnEchec = false;
        emit SecoursEcrit();
    } catch (const Erreur &e) {
        if (!FBackupEnEchec)
            AfficherMessage(FDM->SBMain, TmAvertissement, e.message(), false, NomProduit());
        FBackupEnEchec = true;
    }
}

void TFormMain2::ProposerRecuperation()
{
    if (!QFile::exists(FichierBackup))
        return;
    const int reponse = AfficherMessage(FDM->SBMain, TmConfirmation,
                                        QStringLiteral("Un fichier de sauvegarde est disponible. Souhaitez-vous le recharger"),
                                        false, NomProduit());
    if (reponse != MrOui) {
        // Refused, not read: kept aside in case the answer was a slip; the five newest stay.
        MettreBackupDeCote(FichierBackup, QStringLiteral("refuse"), 5);
        return;
    }
    try {
        LireEnNommantLeFichier(FichierBackup, [this] { FDM->Document->recuperer(FichierBackup); });
    } catch (const Erreur &e) {
        // The backup may be the only copy of the user's work: keep it aside, never delete it.
        const QString aCote = MettreBackupDeCote(FichierBackup, QStringLiteral("illisible"));
        AfficherMessage(FDM->SBMain, TmErreur,
                        e.message() + QStringLiteral("\nLe fichier de sauvegarde a été conservé : ")
                            + QDir::toNativeSeparators(aCote.isEmpty() ? FichierBackup : aCote),
                        false, NomProduit());
        return;
    }
    ActiverCommandesDocument(true);
    DefinirNomMetre(QStringLiteral("Sans Nom"));
    emit DocumentOuvert();
    TimerBackup->start();
    SupprimerBackup();
}

void TFormMain2::ChangerTheme()
{
    if (OuvrirStyle(FDM, this)) {
        setStyleSheet(QString());
        FDM->ViderTheme();
        if (FichierStyle != QLatin1String("Aucun"))
            FDM->ChargerTheme(FichierStyle);
        setStyleSheet(FDM->SBMain);
        AppliquerJeuImage();
    }
    raise();
    activateWindow();
}

void TFormMain2::Contact()
{
    if (ConnexionInternet())
        TMisc::Open(SiteEditeur() + QStringLiteral("/redir/contact.php"));
    else
        AfficherMessage(QString(), TmAvertissement, QStringLiteral("Aucune connexion Internet !"), false, NomProduit());
}

void TFormMain2::Documentation()
{
    if (ConnexionInternet()) {
        TMisc::Open(SiteEditeur() + QStringLiteral("/redir/DocQL2.php"));
        return;
    }
    AfficherMessage(QString(), TmAvertissement,
                    QStringLiteral("Aucune connexion Internet ! Utilisation de la documentation locale"), false,
                    NomProduit());
    TMisc::Open(CheminFichiersProgramme + QStringLiteral("DocQL2.pdf"));
}

// The three dialogs change the header in place; what they changed becomes one step of the
// history.
void TFormMain2::Cartouche()
{
    Estomper(0.2);
    FDM->Document->modifierEntete(QStringLiteral("Modifier le cartouche"),
                                  [this](TToisage &) { OuvrirCartouche(FDM, TModeModif, this); });
    Estomper(1);
}

void TFormMain2::CGV()
{
    FDM->Document->modifierEntete(QStringLiteral("Modifier les conditions de vente"),
                                  [this](TToisage &) { OuvrirMemo(FDM, TMemoCGV, this); });
}

void TFormMain2::BlocNote()
{
    Estomper(0.2);
    FDM->Document->modifierEntete(QStringLiteral("Modifier le bloc-notes"),
                                  [this](TToisage &) { OuvrirMemo(FDM, TMemoBlocNotes, this); });
    Estomper(1);
}
