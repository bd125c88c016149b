#pragma once

#include "document/PrixModele.h"

#include <memory>

class TCommandeDocument;
class TToisage;

// The chosen prices of the model given to the project's prestations, as one change that
// « Annuler » takes back whole. Throws Erreur when a line no longer matches the project (the
// project changed since the differences were found).
std::unique_ptr<TCommandeDocument> CommandeMettreAJourPrix(const TToisage &projet, const QList<TEcartPrix> &ecarts);
