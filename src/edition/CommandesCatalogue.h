#pragma once

// The catalogue editor's changes, each one undoable command. Every function checks the
// change first and throws Erreur with a French message when it is refused, so the editor
// only shows the message: the rules live here, not in the window.

#include "common/Currency.h"
#include "document/ListePrix.h"

#include <QString>

#include <memory>

class TCommandeDocument;
class TToisage;

using TCommandePtr = std::unique_ptr<TCommandeDocument>;

// Sections of prestations and prestations (the prestation of a new row gets the next free id).
TCommandePtr CommandeAjouterRubriquePrestations(const TToisage &doc, const QString &texte);
TCommandePtr CommandeSupprimerRubriquePrestations(const TToisage &doc, int idxRub);
TCommandePtr CommandeAjouterPrestation(const TToisage &doc, int idxRub, const QString &texte, const QString &unite,
                                       Currency prixV, Currency prixR);
// Refused while a calculation targets it: the message names the minutes that use it.
TCommandePtr CommandeSupprimerPrestation(const TToisage &doc, int idxRub, int idxPrest);

// Sections of minutes and catalogue minutes.
TCommandePtr CommandeAjouterRubriqueMinutes(const TToisage &doc, const QString &texte);
TCommandePtr CommandeRenommerRubriqueMinutes(const TToisage &doc, int idxRub, const QString &texte);
TCommandePtr CommandeSupprimerRubriqueMinutes(const TToisage &doc, int idxRub);
TCommandePtr CommandeDeplacerRubriqueMinutes(const TToisage &doc, int de, int vers);
TCommandePtr CommandeAjouterMinuteModele(const TToisage &doc, int idxRub, const QString &texte);
TCommandePtr CommandeRenommerMinute(const TToisage &doc, int idxRub, int idxMin, const QString &texte);
TCommandePtr CommandeSupprimerMinuteModele(const TToisage &doc, int idxRub, int idxMin);
// Within its section; de and vers are positions in the section's list.
TCommandePtr CommandeDeplacerMinuteModele(const TToisage &doc, int idxRub, int de, int vers);

// A unit must be one of the model's units (objects join their unit by name).
QString RefusUniteInconnue(const TToisage &doc, const QString &unite);

// Parameters: codes are unique within the minute (case counts), letters without accents and
// digits, 1 to 5 characters, beginning with a letter (a formula reads a name from its first
// letter). RegleCodeParametre says so to the user, beside the field.
QString RegleCodeParametre();
QString RefusCodeParametre(const TToisage &doc, int idxRub, int idxMin, const QString &code, int idxParam = -1);
TCommandePtr CommandeAjouterParametre(const TToisage &doc, int idxRub, int idxMin, const QString &nom,
                                      const QString &code, const QString &unite, const QString &valeur);
TCommandePtr CommandeModifierParametre(const TToisage &doc, int idxRub, int idxMin, int idxParam, const QString &nom,
                                       const QString &code, const QString &unite, const QString &valeur);
TCommandePtr CommandeSupprimerParametre(const TToisage &doc, int idxRub, int idxMin, int idxParam);
TCommandePtr CommandeDeplacerParametre(const TToisage &doc, int idxRub, int idxMin, int de, int vers);

// Calculations.
TCommandePtr CommandeAjouterCalcul(const TToisage &doc, int idxRub, int idxMin, const QString &nom,
                                   const QString &formule, int idPrest, bool obligatoire, bool actif);
TCommandePtr CommandeModifierCalcul(const TToisage &doc, int idxRub, int idxMin, int idxCalcul, const QString &nom,
                                    const QString &formule, int idPrest, bool obligatoire, bool actif);
TCommandePtr CommandeSupprimerCalcul(const TToisage &doc, int idxRub, int idxMin, int idxCalcul);
TCommandePtr CommandeDeplacerCalcul(const TToisage &doc, int idxRub, int idxMin, int de, int vers);

// Units: a name of 1 to 5 characters not already used, 0 to 9 decimals; a unit that a
// prestation or a parameter names cannot be deleted.
TCommandePtr CommandeAjouterUnite(const TToisage &doc, const QString &nom, int decimales);
TCommandePtr CommandeModifierUnite(const TToisage &doc, int idxUnite, const QString &nom, int decimales);
TCommandePtr CommandeSupprimerUnite(const TToisage &doc, int idxUnite);
TCommandePtr CommandeDeplacerUnite(const TToisage &doc, int de, int vers);

// A whole price list, one change.
TCommandePtr CommandeImporterPrix(const TListePrix &liste, const QString &rubriqueDefaut);

// The texts « Minute (Rubrique) » of the minutes whose calculations target this id.
QStringList MinutesCiblant(const TToisage &doc, int idPrest);
