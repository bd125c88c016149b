// Reading and writing the project file.
#include "document/ClassesToisage.h"

#include <QFileInfo>

bool TToisage::FileToisageExist(QString &MessageRetour) const
{
    MessageRetour.clear();
    if (!FChemin.isEmpty() && QFileInfo(FChemin).isFile())
        return true;
    MessageRetour = QStringLiteral("Fichier  %1  est introuvable!").arg(FChemin);
    return false;
}

void TToisage::Charger()
{
    throw Erreur(QStringLiteral("Lecture du fichier non disponible."));
}

void TToisage::Sauver()
{
    throw Erreur(QStringLiteral("Enregistrement du fichier non disponible."));
}

void TToisage::ExecBackup(const QString &PathBackup)
{
    const QString ancien = FChemin;
    FChemin = PathBackup;
    try {
        Sauver();
    } catch (...) {
        FIsModified = true;
        FChemin = ancien;
        throw;
    }
    FIsModified = true;
    FChemin = ancien;
}
