#include "common/Enumerations.h"

TJeuImage JeuImageCourant = TjClair;

TJeuImage RenvoiJeuImage(const QString &cheminStyle)
{
    if (cheminStyle == QLatin1String("Aucun"))
        return TjClair;
    const QString majuscules = cheminStyle.toUpper();
    if (majuscules.contains(QLatin1String("DIAMOND")) || majuscules.contains(QLatin1String("LIGHT")))
        return TjClair;
    return TjFonce;
}
