#pragma once

// The sample models shipped in the workspace, described as plain data and built through the
// document's own editing operations, so the files written from them are valid by construction.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TToisage;

struct PrestationExemple
{
    const char *cle;     // name the calculations use to reach it (its id is given on building)
    const char *texte;
    const char *unite;
    double prixV;
    double prixR;
};

struct RubriquePrestationsExemple
{
    const char *texte;
    std::vector<PrestationExemple> prestations;
};

struct ParametreExemple
{
    const char *code;
    const char *nom;
    const char *unite;
    const char *valeur;  // default value, written with the French decimal comma
};

struct CalculExemple
{
    const char *nom;
    const char *formule;
    const char *cle;     // key of the target prestation
    bool obligatoire;
    bool actif;          // ticked when the minute is added
};

struct MinuteExemple
{
    const char *texte;
    std::vector<ParametreExemple> parametres;
    std::vector<CalculExemple> calculs;
};

struct RubriqueMinutesExemple
{
    const char *texte;
    std::vector<MinuteExemple> minutes;
};

struct EntrepriseExemple
{
    const char *nom, *adresse, *complement, *codePostal, *ville, *mail, *activite1, *activite2,
        *siret, *telFixe, *portable;
};

struct ModeleExemple
{
    const char *fichier;          // file name in the models folder, with its .qlm extension
    const char *titreImpression;
    double tva;
    EntrepriseExemple entreprise;
    std::vector<const char *> cgv;
    std::vector<RubriquePrestationsExemple> rubriquesPrestations;
    std::vector<RubriqueMinutesExemple> rubriquesMinutes;
};

const ModeleExemple &ModelePeinture();
const ModeleExemple &ModeleCarrelage();
QList<const ModeleExemple *> ModelesExemples();

// The general terms of sale shared by the samples.
std::vector<const char *> ConditionsGeneralesExemple();

// Fills an empty document with the model. Throws Erreur when a calculation names a
// prestation key the model does not hold.
void ConstruireModele(const ModeleExemple &modele, TToisage &document);

// Fills an empty document with the sample project: the painting model measured in a flat.
void ConstruireProjetExemple(TToisage &document);

// File name of the sample project in the projects folder.
QString NomProjetExemple();

// Writes the sample models into dossier/Modeles and the sample project into dossier/Metres,
// replacing files of the same name; answers the paths written.
QStringList EcrireModelesExemples(const QString &dossier);
