#include "UFormDm.h"

#include "UGlobales.h"
#include "UMessageDialogue.h"
#include "common/Fonctions.h"
#include "document/ClassesToisage.h"
#include "edition/Document.h"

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
