#pragma once

#include <QString>

// Shortest text that reads back as the same double, with a "." as decimal
// mark and no thousands separator: 0.5, -2, 2000000, 6.283185307179586.
// Very large or very small magnitudes use an exponent (1e+21, 1e-7), as
// scripting languages write numbers.
QString TexteNombreCourt(double valeur);

// A raw amount in ten-thousandths written with four decimals and a ".": 12.3400.
QString TexteMontantBrut(qint64 brut);
