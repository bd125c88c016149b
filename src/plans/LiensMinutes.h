#pragma once

#include "PlansProjet.h"

class TToisage;

// The minutes that measurements fed, between the file (by place) and the program (by
// identity, see TLienMinute).

// Place of the measured minute of that identity: false when the document holds none (the
// minute was deleted; undoing the deletion brings it back).
bool PlaceMinute(const TToisage &doc, quint64 identite, int &rubrique, int &minute);

// Just read: each link takes the identity of the measured minute at its place, when that
// minute still bears the name it had. The others keep their place and name, unmatched.
void IdentifierLiens(TPlansProjet &plans, const TToisage &doc);

// What plans.json is to hold: each link at its minute's place now, with its minute's name
// and location; a link whose minute is no longer in the document is dropped. Links never
// matched stay as they were read.
TPlansProjet PlansAEcrire(const TPlansProjet &plans, const TToisage &doc);

// A parameter fed by a measurement whose value is no longer what the measurement gives (it
// was typed over, or the measurement changed while it was): an anomaly until the value is
// updated or the link removed.
struct TEcartMesure
{
    int Rubrique = -1;
    int Minute = -1;
    QString Code;
    QString Mesure; // the measurement's name
    QString Attendu; // what the measurement gives now
    QString Trouve;  // what the parameter holds
    // Where the measurement is: its plan's file, its page, its place in the page.
    QString Fichier;
    int Page = 0;
    int Index = -1;
};
QList<TEcartMesure> EcartsMesures(const TPlansProjet &plans, const TToisage &doc);
// The results tab's line: « Rubrique : … - Minute : … […] - Paramètre [P] : valeur différente
// de la mesure du plan « Périmètre 1 » (4,20+3,15 attendu, 14,00 saisi) ».
QString LigneEcart(const TEcartMesure &ecart, const TToisage &doc);

// A parameter to write: the text its measurement gives now.
struct TMiseAJourParametre
{
    quint64 Identite = 0; // the minute's
    QString Code;
    QString Avant;
    QString Texte;
};
// After a change of the plans from `avant` to `apres` (points moved, scale changed…): the
// linked parameters that held what their measurement gave before and must now take what it
// gives. A parameter typed over is left as it is (it shows as an EcartsMesures).
QList<TMiseAJourParametre> MisesAJourLiens(const TPlansProjet &avant, const TPlansProjet &apres, const TToisage &doc);
