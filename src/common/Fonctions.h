#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Fixed-width encodings of the project file's fields. Numbers use the default
// locale's decimal separator (QLocale()).

// N(w): at least `largeur` digits, zeros on the left; "-" before the digits when negative.
QString FormatEntier(int largeur, qint64 valeur);
// The same digits appended to a text being built: a file of many records makes no string per field.
void AjouterEntier(QString &texte, int largeur, qint64 valeur);
// S(w): blanks on the left up to `largeur`; a longer text is returned whole.
QString CadrerDroite(int largeur, const QString &texte);
void AjouterCadreDroite(QString &texte, int largeur, QStringView valeur);
// M: three decimals (fourth rounded half to even), no grouping, zeros on the left up to 12.
QString FormatMontant(Currency valeur);
// The same appended to a text being built, with the separator read once for a whole file.
void AjouterMontant(QString &texte, Currency valeur, QChar separateur);
// The default locale's decimal separator, as the number fields write it.
QChar SeparateurDecimalFichier();
// D: day and month right-aligned in 2, year in 4 digits. An invalid date, or one whose year is
// outside 1..9999, stands for the zero date 30/12/1899.
QString FormatDate(const QDate &date);
// Strict integer reading (optional sign, digits only). Throws ErreurConversion.
qint64 ConvertirEntier(QStringView texte);
// Reverse of FormatDate. Throws ErreurConversion when a part is not an integer, the year is
// outside 1..9999 or the parts make no date.
QDate LireDate(const QString &texte);
// A text read from a file, fit to be quoted in a message: control characters as \xNN.
QString TexteLisible(QStringView texte);
// Fixed-point text with `decimales` decimals, at most 10 significant digits, no grouping.
QString FormatDecimal(double valeur, int decimales);

// Lenient reading of a typed number: keeps "-0123456789.,", both "," and "." are the decimal
// mark, leading zeros dropped; anything that does not convert gives 0.
// The result does not depend on the locale's separator, so no locale is consulted.
double TexteEnNombre(QStringView texte);
// The same for ASCII text (the number characters are ASCII in every encoding).
double TexteEnNombre(QLatin1String texte);

// The M field's number: the same lenient reading, carried out exactly in ten-thousandths (a
// double keeps about 16 digits, an amount up to 19), rounded to the nearest, ties to even. A
// text that does not convert gives 0. Returns false for a number beyond what a Currency holds;
// a value within half a thousandth beyond either end is that end, as the field writes the ends.
bool TexteEnMontant(QStringView texte, Currency &valeur);
bool TexteEnMontant(QLatin1String texte, Currency &valeur);

// Pick lists of files. Both throw ErreurFichier when the folder does not exist.
// "Aucun" then the theme names (files *.style whose name holds no "MAC").
void ChargerStyles(QStringList &liste, const QString &dossier);
// Names of the files of that extension (".qlm" or "qlm"), the extension removed.
void ChargerFichiers(QStringList &liste, const QString &extension, const QString &dossier);

// One entry of an INI file. LireIni gives the default for an absent file, section or key;
// EcrireIni rewrites the whole file at once and throws ErreurFichier when it cannot.
QString LireIni(const QString &fichier, const QString &section, const QString &cle,
                const QString &defaut);
void EcrireIni(const QString &fichier, const QString &section, const QString &cle,
               const QString &valeur);
