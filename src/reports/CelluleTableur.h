#pragma once

#include <QString>

// A text cell bound for a spreadsheet. A spreadsheet runs a cell beginning with =, +, -, @, a
// tab or a carriage return as a formula: such a text gets a leading apostrophe, which shows it
// as typed. Numbers as this program prints them ("-172,78 €", "1 234,50", "-4") stay numbers.
// Used by the report's CSV and by the delimited data export.
QString CelluleTableurSure(const QString &cellule);
