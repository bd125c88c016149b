#pragma once

#include <QString>

// The superscript digits of a unit written plain: « m² » is « m2 », « m³ » is « m3 » (catalogues
// and price lists write both, for one unit).
QString SansExposants(const QString &unite);
// How a price list's unit finds the catalogue's: plain digits, without outer spaces or regard
// to case.
QString CleUnite(const QString &unite);
