#include "UFormDm.h"

#include "UGlobales.h"
#include "UMessageDialogue.h"
#include "common/Fonctions.h"
#include "document/ClassesToisage.h"
#include "edition/Document.h"
#include "reports/EspaceTravail.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

TFormDM::TFormDM(QObject *parent) : QObject(parent), Document(new TDocument(this))
{
    MainToisage = &Document->toisage();
    // Themes refer to pictures of the resources.
    InitialiserRessources();
}

TFormDM::~TFormDM()
{
    FormDestroy();
}

void TFormDM::FormCreate(const QString &dossierDocuments, const QString &dossierExe)
{
    const QString documents = dossierDocuments.isEmpty() ? DossierDocuments() : dossierDocuments;
    const QString exe = dossierExe.isEmpty() ? QCoreApplication::applicationDirPath() : dossierExe;
    CalculerChemins(documents, exe);

    FEspaceTravail = QFileInfo(QDir(documents).filePath(QStringLiteral("Quantelio 2"))).isDir();
    // An installed program has no installer that made the workspace: it offers to make it.
    if (!FEspaceTravail)
        FEspaceTravail = ProposerEspaceTravail(documents);
    if (!FEspaceTravail) {
        AfficherMessage(QString(), TmErreur,
                        QStringLiteral("Le dossier de données est introuvable. Contactez sans delai la maintenance sur")
                            + QLatin1Char(' ') + SiteEditeur() + QStringLiteral(" ."),
                        false, NomProduit());
    }

    FichierStyle = LireIni(FichierSettings, QStringLiteral("Divers"), QStringLiteral("FichierStyle"),
                           QStringLiteral("Aucun"));
    if (FichierStyle == QLatin1String("Aucun")) {
        ViderTheme();
    } else if (!CheminReel(FichierStyle).isEmpty() && ChargerTheme(FichierStyle)) {
        JeuImageCourant = RenvoiJeuImage(FichierStyle);
    }

    Document->vider();
    MainToisage = &Document->toisage();
    ListAnomalies.clear();
}

bool TFormDM::ProposerEspaceTravail(const QString &documents)
{
    const QString racine = QDir::toNativeSeparators(QDir(documents).filePath(QStringLiteral("Quantelio 2")));
    const QString question =
        QStringLiteral("L'espace de travail « %1 » n'existe pas. Le créer avec les modèles d'exemple ?").arg(racine);
    if (AfficherMessage(QString(), TmConfirmation, question, false, NomProduit()) != MrOui)
        return false;
    const TCreationEspace creation = CreerEspaceTravail(documents);
    if (!creation.ok()) {
        AfficherMessage(QString(), TmErreur,
                        QStringLiteral("L'espace de travail n'a pas pu être créé :\n%1").arg(creation.erreur), false,
                        NomProduit());
        return false;
    }
    return true;
}

void TFormDM::FormDestroy()
{
    ListAnomalies.clear();
    MainToisage = nullptr;
}

QString TFormDM::LireTheme(const QString &fichierStyle)
{
    QFile fichier(fichierStyle);
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(fichier.readAll());
}

bool TFormDM::ChargerTheme(const QString &fichierStyle)
{
    QFile fichier(CheminReel(fichierStyle));
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    SBMain = QString::fromUtf8(fichier.readAll());
    return true;
}
