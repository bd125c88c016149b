#pragma once

#include "document/ChampsDevis.h"

#include <QList>
#include <QString>

class TToisage;

// A mention a devis must carry and the document does not fill.
struct TMentionManquante
{
    enum Page { Entreprise, Devis };
    QString texte;   // « numéro du devis »
    Page page;       // where it is typed
    QString edit;    // the object name of its edit
};

// The mandatory mentions missing from the devis of this project, in the order of the page:
// the company's identity, the number, the validity, the insurer and its cover, and for a
// private client the consumer mediator.
QList<TMentionManquante> MentionsManquantes(const TToisage &doc);

// Validity in days: the field when it holds a whole number above 0, else 0; 30 when it is empty.
int ValiditeDevis(const TToisage &doc);
