// The file given on the command line, as the file manager passes it on a double click.
#include "UMainQL2.h"

#include "UFormDm.h"
#include "UGlobales.h"
#include "UMessageDialogue.h"
#include "common/Enumerations.h"
#include "dialogs/UCartouche.h"
#include "document/ClassesToisage.h"
#include "edition/Document.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

void TFormMain2::OuvrirFichier(const QString &chemin)
{
    const QString fichier = QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath());
    // The backup reloaded at start is the current document: it is never dropped unsaved.
    if (!MenuOuvrir->isEnabled()) {
        AfficherMessage(FDM->SBMain, TmAvertissement,
                        QStringLiteral("Le fichier « %1 » n'a pas été ouvert : le document rechargé de la sauvegarde "
                                       "reste le document en cours.")
                            .arg(fichier),
                        false, NomProduit());
        return;
    }
    FDM->Document->vider();
    if (QFileInfo(fichier).suffix().compare(QLatin1String("qlm"), Qt::CaseInsensitive) == 0)
        OuvrirModele(fichier);
    else
        OuvrirProjet(fichier);
}

// A model opens as a new project started from it: its catalogue is copied into the document
// and the client header dialog asks for the client, as "Nouveau" does once a model is chosen.
// This is the one place to hand a model to the catalogue editor window instead, once it exists.
void TFormMain2::OuvrirModele(const QString &fichier)
{
    TDocument *document = FDM->Document;
    QString message;
    if (!TToisage(fichier).FileToisageExist(message)) {
        AfficherMessage(FDM->SBMain, TmAvertissement, message, false, NomProduit());
        DefinirNomMetre(QString());
        return;
    }
    TToisage &doc = document->toisage();
    doc.setChemin(fichier);
    if (!Proteger([&doc] { doc.Charger(); })) {
        document->vider();
        DefinirNomMetre(QString());
        ActiverCommandesDocument(false);
        return;
    }
    doc.ModeleToMetre();
    Estomper(0.2);
    if (OuvrirCartouche(FDM, TModeModif, this) == MrOk) {
        // The model and header of the new document are where its history starts.
        document->contenuRemplace();
        ActiverCommandesDocument(true);
        DefinirNomMetre(QStringLiteral("Sans Nom"));
        emit DocumentOuvert();
    } else {
        document->vider();
    }
    Estomper(1);
    TimerBackup->start();
}
