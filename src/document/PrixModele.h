#pragma once

// A project against the model it was made from: which model that is, and which prices the
// model has changed since.

#include "common/Currency.h"

#include <QList>
#include <QString>

class TToisage;

// One prestation of the project whose prices differ from the model's.
struct TEcartPrix
{
    int rubrique = -1;   // position of its section in the project
    int prestation = -1; // position in that section
    QString rubriqueTexte;
    QString texte;
    QString unite;
    Currency ancienV, nouveauV; // sale price: the project's, the model's
    Currency ancienR, nouveauR; // cost price
};

// A project prestation and a model prestation are the same when they have the same id and
// the same text (case and outer spaces aside): a model whose ids were given to other work
// items does not price them.
int PrestationsCommunes(const TToisage &projet, const TToisage &modele);

// The project's prestations whose sale or cost price differs from the model's, in the
// project's order.
QList<TEcartPrix> EcartsPrix(const TToisage &projet, const TToisage &modele);

// The name (without folder and extension) of the model of `dossierModeles` sharing the most
// prestations with the project; the first in name order on a tie; empty when none shares any
// or the project has no prestation. Unreadable models are passed over.
QString ModeleDuProjet(const TToisage &projet, const QString &dossierModeles);
