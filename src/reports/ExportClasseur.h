#pragma once

#include <QString>

class TToisage;

// The spreadsheet export: a real workbook (.xlsx) of the counted prestations of a computed
// document, for a spreadsheet program or an accountant, with the figures of the money rule.
// - Sheet « Métré »: a frozen header row of the ticked columns only (`champs`, the bits of
//   ChampExport: Désignation, Quantité, Unité, Prix unitaire HT, Prix de revient, Total HT; the
//   cost price never unless ticked); with « Rubriques » each section as a bold row carrying its
//   subtotal; one row per counted prestation, numbers as numbers in French formats; each line
//   total the live formula =ROUND(quantity*unit price,2) when both are in the sheet; then
//   Total HT (the sum of the lines), the VAT rate in its own labelled cell, the VAT rounded to
//   the cent and Total TTC, all as formulas. Every formula is written with its value as the
//   program computes it, and computes that same value in the spreadsheet.
// - Sheet « Décomptes »: one row per quantity line (prestation, location, formula, quantity).
// Properties: title = the report name (the project's file name, « Sans Nom » when never saved),
// subject = the document's report title, author « Quantelio 2 ».
// Reads the document as the last computation left it. Throws ErreurFichier.
void EcrireClasseur(const TToisage &document, const QString &chemin, int champs);

// True when the path names a workbook (.xlsx, in any case): the export picks the format by it.
bool EstCheminClasseur(const QString &chemin);
