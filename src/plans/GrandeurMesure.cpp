#include "GrandeurMesure.h"

#include <QStringList>

TGrandeur GrandeurMesure(TTypeMesure type)
{
    switch (type) {
    case TTypeMesure::Longueur:
    case TTypeMesure::Perimetre:
        return TGrandeur::Longueur;
    case TTypeMesure::Surface:
    case TTypeMesure::Murs:
        return TGrandeur::Surface;
    case TTypeMesure::Comptage:
        return TGrandeur::Comptage;
    }
    return TGrandeur::Autre;
}

TGrandeur GrandeurUnite(const QString &unite)
{
    // Case, spaces and dots do not matter: « M² », « m 2 », « m.l. » are written too.
    QString u = unite.toLower();
    u.remove(QLatin1Char(' '));
    u.remove(QLatin1Char('.'));
    static const QStringList longueurs = {QStringLiteral("m"), QStringLiteral("ml"), QStringLiteral("lm"),
                                          QStringLiteral("mètre"), QStringLiteral("mètres"), QStringLiteral("metre"),
                                          QStringLiteral("metres"), QStringLiteral("mlin")};
    static const QStringList surfaces = {QStringLiteral("m2"), QStringLiteral("m²"),
                                         QStringLiteral("mètrecarré"), QStringLiteral("metrecarre")};
    static const QStringList comptages = {QStringLiteral("u"), QStringLiteral("un"), QStringLiteral("unité"),
                                          QStringLiteral("unités"), QStringLiteral("unite"), QStringLiteral("unites"),
                                          QStringLiteral("pce"), QStringLiteral("pc"), QStringLiteral("pièce"),
                                          QStringLiteral("pièces"), QStringLiteral("nb"), QStringLiteral("nombre")};
    if (longueurs.contains(u))
        return TGrandeur::Longueur;
    if (surfaces.contains(u))
        return TGrandeur::Surface;
    if (comptages.contains(u))
        return TGrandeur::Comptage;
    return TGrandeur::Autre;
}

QString NomGrandeur(TGrandeur grandeur)
{
    switch (grandeur) {
    case TGrandeur::Longueur:
        return QStringLiteral("une longueur");
    case TGrandeur::Surface:
        return QStringLiteral("une surface");
    case TGrandeur::Comptage:
        return QStringLiteral("un comptage");
    case TGrandeur::Autre:
        break;
    }
    return QStringLiteral("une autre grandeur");
}
