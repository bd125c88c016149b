#pragma once

#include "PlansProjet.h"

#include <QByteArray>
#include <QString>

// plans.json, the description of a project's plans, version 1:
//
// {
//   "format": "quantelio2-plans",
//   "version": 1,
//   "plans": [ {
//     "nom": "Rez-de-chaussée",            shown in the « Plans » panel
//     "fichier": "rdc.pdf",                the copy in the same folder
//     "type": "pdf" | "image",
//     "pages": [ {                          only pages holding a scale or measurements
//       "page": 0,                          from 0
//       "echelle": { "mode": "aucune" }
//                | { "mode": "calibration", "metresParUnite": m, "a": [x, y], "b": [x, y], "longueur": m }
//                | { "mode": "imprimee", "metresParUnite": m, "denominateur": 50 },
//       "mesures": [ {
//         "nom": "Murs",
//         "type": "longueur" | "perimetre" | "surface" | "comptage" | "murs" (version 2),
//         "points": [[x, y], ...],         page units: PDF points (1/72 inch), or pixels
//                                           of the original picture
//         "deductions": [[[x, y], ...], ...],   surfaces only
//         "hauteur": h, "ouvertures": [[largeur, hauteur], ...],   walls only, in metres
//         "valeur": v,                      m, m² or count with the page's scale
//         "couleur": "#rrggbb",
//         "minute": { "rubrique": i, "minute": j, "texte": "...", "localisation": "...",
//                     "code": "L" }         the parameter it fed, absent when none
//       } ]
//     } ]
//   } ]
// }
//
// A later version may add members; a reader of version 1 refuses a file of a newer version
// rather than drop what it does not know on the next save. Version 2 adds walls; a file
// without them is still written as version 1.

constexpr int VersionPlansJson = 2;

QByteArray EcrirePlansJson(const TPlansProjet &plans);
// Throws ErreurFichier « plans.json endommagé : <raison> » when the text is not a plans file
// of a known version or a member is missing or of the wrong kind.
TPlansProjet LirePlansJson(const QByteArray &octets);
