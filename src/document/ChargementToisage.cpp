#include "ChargementToisage.h"

#include "ClassesToisage.h"
#include "common/Erreurs.h"

#include <QFileInfo>

QString MessageFichierEndommage(const QString &chemin, const QString &message)
{
    return QStringLiteral("Le fichier « %1 » est endommagé : %2").arg(QFileInfo(chemin).fileName(), message);
}

void LireEnNommantLeFichier(const QString &chemin, const std::function<void()> &lecture)
{
    try {
        lecture();
    } catch (const ErreurFichier &) {
        throw;
    } catch (const Erreur &e) {
        throw ErreurFichier(MessageFichierEndommage(chemin, e.message()));
    }
}

void ChargerToisage(TToisage &doc)
{
    LireEnNommantLeFichier(doc.Chemin(), [&doc] { doc.Charger(); });
}
