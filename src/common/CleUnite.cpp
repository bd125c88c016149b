#include "common/CleUnite.h"

QString SansExposants(const QString &unite)
{
    QString plain = unite;
    plain.replace(QChar(0x00B2), QLatin1Char('2'));
    plain.replace(QChar(0x00B3), QLatin1Char('3'));
    return plain;
}

QString CleUnite(const QString &unite)
{
    return SansExposants(unite.trimmed()).toCaseFolded();
}
