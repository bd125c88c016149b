#include "Currency.h"

#include <cfenv>
#include <cmath>

qint64 ArrondiBanquier(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return static_cast<qint64>(r);
}

Currency Currency::fromDouble(double value)
{
    return fromRaw(ArrondiBanquier(value * static_cast<double>(Echelle)));
}
