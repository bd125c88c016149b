#pragma once

#include <QString>

class TToisage;

// The spreadsheet export: a real workbook (.xlsx) of the counted prestations of a computed
// document, for a spreadsheet program or an accountant.
// - Sheet « Métré »: a frozen header row (Section, Id, Texte, Unité, Quantité, Prix de vente,
//   Prix de revient, Total HT); each section as a bold row carrying its subtotal as a formula;
//   one row per counted prestation with numbers as numbers (the quantity rounded to its unit's
//   decimals and shown with them, euro formats for prices and totals); then Total HT, TVA and
//   Total TTC as formulas. Every formula is written with its value as the program computes it,
//   and computes that same value in the spreadsheet.
// - Sheet « Décomptes »: one row per quantity line (prestation, location, formula, quantity).
// Properties: title = the report name (the project's file name, « Sans Nom » when never saved),
// subject = the document's report title, author « Quantelio 2 ».
// Reads the document as the last computation left it. Throws ErreurFichier.
void EcrireClasseur(const TToisage &document, const QString &chemin);

// True when the path names a workbook (.xlsx, in any case): the export picks the format by it.
bool EstCheminClasseur(const QString &chemin);
