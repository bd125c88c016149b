#include "LocaleEtat.h"

QLocale LocaleEtat()
{
    const QLocale choisie;
    return choisie.language() == QLocale::French ? choisie : QLocale(QLocale::French, QLocale::France);
}

QString DateEnLettres(const QDate &date)
{
    if (!date.isValid())
        return QString();
    const QLocale loc = LocaleEtat();
    const QString jour = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return jour + QLatin1Char(' ') + loc.monthName(date.month(), QLocale::LongFormat) + QLatin1Char(' ')
        + QString::number(date.year());
}

QString UniteAffichee(const QString &unite)
{
    if (unite.compare(QLatin1String("m2"), Qt::CaseInsensitive) == 0)
        return unite.left(1) + QChar(0x00B2);
    if (unite.compare(QLatin1String("m3"), Qt::CaseInsensitive) == 0)
        return unite.left(1) + QChar(0x00B3);
    return unite;
}
