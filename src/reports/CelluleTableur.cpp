#include "CelluleTableur.h"

#include "LocaleEtat.h"

#include <QLocale>

namespace {

// A number as `loc` prints it: digits with the locale's separators, a sign, a currency symbol or
// a percent sign around them.
bool estNombreAffiche(const QString &cellule, const QLocale &loc)
{
    QString t = cellule;
    t.remove(loc.currencySymbol());
    t.remove(QLatin1Char('%'));
    for (QChar blanc : {QChar(u' '), QChar(0x00A0), QChar(0x202F)})
        t.remove(blanc);
    t.remove(loc.groupSeparator());
    bool ok = false;
    loc.toDouble(t, &ok);
    return ok;
}

} // namespace

QString CelluleTableurSure(const QString &cellule)
{
    static const QString debutsDangereux = QStringLiteral("=+-@\t\r");
    if (cellule.isEmpty() || !debutsDangereux.contains(cellule.at(0)) || estNombreAffiche(cellule, QLocale()) || estNombreAffiche(cellule, LocaleEtat()))
        return cellule;
    return QLatin1Char('\'') + cellule;
}
