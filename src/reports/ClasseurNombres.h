#pragma once

#include <QByteArray>

// The number cells of a workbook in their shortest form. libxlsxwriter prints a value with 16
// significant digits, so a quantity of 9,8 is stored as 9.800000000000001; an accountant who opens
// the file's XML, or a program reading its text, must find 9.8. Each cell keeps the very same
// double: only its text changes. The zip container is rewritten entry by entry (zlib), the
// worksheets re-compressed, everything else copied as it was.
// Gives an empty array when the bytes are not a container it can read.
QByteArray NombresCourtsClasseur(const QByteArray &classeur);
