#pragma once

#include <QString>
#include <QStringList>

class TToisage;

// Interchange file for Lorvane, the quoting and invoicing program: one line per counted
// prestation of the last computation, so that a quote can be started from the measurements.
//
// Format (UTF-8 with its mark, lines ended by CR LF, fields separated by ";", a field holding
// ";", a double quote or a line break is put in double quotes with its quotes doubled):
//   line 1, the header: rubrique;id;texte;unite;quantite;prix_vente;prix_revient;total_ligne
//   then per counted prestation, in document order:
//     rubrique      text of its section
//     id            the prestation's id (stable across edits and moves)
//     texte, unite  text and unit name
//     quantite      quantity rounded to the unit's decimals, as billed
//     prix_vente    sale unit price raised by the project percentage, as in the reports
//     prix_revient  cost unit price
//     total_ligne   quantite × prix_vente, rounded to the cent
// Numbers use "." as the decimal mark and no grouping, whatever the user's locale.
QStringList LignesLorvane(const TToisage &document);

// File name of the interchange file of a document: its file's base name (or "Sans Nom")
// followed by " - Lorvane.csv".
QString NomFichierLorvane(const TToisage &document);
