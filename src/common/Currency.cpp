#include "Currency.h"

#include "common/Erreurs.h"

#include <cfenv>
#include <cmath>

void DepassementMontant()
{
    throw FauteArithmetique(QStringLiteral(
        "Dépassement de capacité : le montant calculé sort des limites permises"));
}

qint64 ArrondiBanquier(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    // 2^63 is exact as a double; every double in [-2^63, 2^63) converts without overflow.
    constexpr double Limite = 9223372036854775808.0;
    if (!(r >= -Limite && r < Limite))
        DepassementMontant();
    return static_cast<qint64>(r);
}

Currency Currency::fromDouble(double value)
{
    return fromRaw(ArrondiBanquier(value * static_cast<double>(Echelle)));
}
