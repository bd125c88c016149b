#pragma once

#include <QDate>
#include <QString>

// Devis numbers handed out from one counter per workspace. The counter lives in a small file of
// its own (not in Settings.ini, which each window rewrites from its own copy) and is read,
// raised and written under a lock file, so two windows asking at once never get the same number.

// The default format: « D-<année>-<0001> ».
QString FormatNumeroDevisParDefaut();

// The number `numero` in `format`: « <année> » becomes the year of `date`; « <0001> » (any
// count of zeros and a 1) the number with at least that many digits.
QString FormaterNumeroDevis(const QString &format, int numero, const QDate &date);

// Raises the counter kept in `fichier` by one and gives its new value (1 for a file that does
// not exist yet). Throws ErreurFichier when the file cannot be locked, read or written.
int ProchainCompteurDevis(const QString &fichier);
