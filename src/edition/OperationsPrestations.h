#pragma once

// The user's changes of prestations and their sections, each one command.

#include "common/Currency.h"
#include "edition/CommandeDocument.h"

#include <QString>

#include <memory>

class TToisage;

// Text, unit, prices and quantity of prestation idxPrest; it keeps its id and its place.
std::unique_ptr<TCommandeDocument> CommandeModifierPrestation(const TToisage &doc, int idxRub, int idxPrest,
                                                              const QString &texte, const QString &unite,
                                                              Currency prixV, Currency prixR, double qte);
std::unique_ptr<TCommandeDocument> CommandeRenommerRubriquePrestations(const TToisage &doc, int idxRub,
                                                                       const QString &texte);
std::unique_ptr<TCommandeDocument> CommandeDeplacerPrestation(const TToisage &doc, int idxRub, int de, int vers);
std::unique_ptr<TCommandeDocument> CommandeDeplacerRubriquePrestations(const TToisage &doc, int de, int vers);
