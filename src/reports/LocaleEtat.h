#pragma once

#include <QDate>
#include <QLocale>

// Reports print in French conventions whatever the language of the machine: a French default
// locale (fr_FR, fr_BE, fr_CH...) is kept, any other gives fr_FR.
QLocale LocaleEtat();

// « 1er décembre 2026 », « 14 mars 2026 »: the long date of a French letter.
QString DateEnLettres(const QDate &date);

// The unit as printed: « m2 » and « m3 » become « m² » and « m³ » (the stored unit is unchanged).
QString UniteAffichee(const QString &unite);
