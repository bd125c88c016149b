#pragma once

// The user's changes of measured minutes, each one command: the whole business sequence of
// the entry panel and of the create-minute dialog happens here, all or nothing.

#include "common/Currency.h"
#include "edition/CommandeDocument.h"

#include <QList>
#include <QString>

#include <memory>

class TToisage;

struct TSaisieParametre
{
    QString nom;
    QString code;
    QString unite;
    QString valeur; // empty counts as "0"
};

// What the entry panel holds when it is validated.
struct TSaisieMinute
{
    QString localisation;
    QList<TSaisieParametre> parametres;
    // Active flag of each calculation, in order; calculations past the end keep theirs.
    QList<bool> actifs;
};

// A new measured minute at the end of section idxRub, made from minute idxSource of the same
// section (a template when adding, a measured minute when copying): its calculations are
// copied, its parameters are the typed ones.
std::unique_ptr<TCommandeDocument> CommandeAjouterMinute(const TToisage &doc, int idxRub, int idxSource,
                                                         const QString &texte, const TSaisieMinute &saisie,
                                                         bool copie = false);
// The measured minute idxMin gets the typed location, parameters and active flags.
std::unique_ptr<TCommandeDocument> CommandeModifierMinute(const TToisage &doc, int idxRub, int idxMin,
                                                          const TSaisieMinute &saisie);
std::unique_ptr<TCommandeDocument> CommandeSupprimerMinute(const TToisage &doc, int idxRub, int idxMin);
std::unique_ptr<TCommandeDocument> CommandeDeplacerMinute(const TToisage &doc, int idxRub, int de, int vers);

// The create-minute dialog: a prestation in section idxRubPrest, and a measured minute at
// the end of minute section idxRubMin with one parameter QTE and one calculation on it.
struct TMinuteHorsModele
{
    int idxRubMin = -1;
    int idxRubPrest = -1;
    QString texte;
    QString localisation;
    QString unite;
    Currency prixV;
    Currency prixR;
    QString quantite;
};
std::unique_ptr<TCommandeDocument> CommandeCreerMinute(const TMinuteHorsModele &minute);
