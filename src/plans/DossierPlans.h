#pragma once

#include "PlansProjet.h"

#include <QString>
#include <QStringList>

// The folder « <nom du projet>.plans » beside a project file: copies of the plan files and
// plans.json. A project without it has no plans and opens as before.

inline QString NomFichierPlansJson() { return QStringLiteral("plans.json"); }

// "/chantiers/Maison.ql2" gives "/chantiers/Maison.plans".
QString DossierPlansProjet(const QString &cheminProjet);

// Copies a plan file into the folder (created when absent) under a name not yet taken there
// and returns that name. Throws ErreurFichier when it cannot.
QString CopierPlan(const QString &source, const QString &dossier);

enum class CopiePlans {
    Toujours,  // the project's own folder: a copy there is always made again
    SiAbsente, // the backup folder: a plan file is copied once (copies never change)
};

// Writes plans.json into `vers` atomically through the checked write path, after copying
// there the plan files from `depuis` when the folders differ (first save, « Enregistrer
// Sous », backup). A plan file missing from `depuis` is left as it is: its plan is kept and
// will say so when shown. Nothing is deleted: a removed plan may come back with « Annuler ».
// Throws ErreurFichier; plans.json is then unchanged.
void EnregistrerDossierPlans(const TPlansProjet &plans, const QString &depuis, const QString &vers,
                             CopiePlans copie = CopiePlans::Toujours);

// The plans of a folder; none when the folder or its plans.json does not exist.
// Throws ErreurFichier when plans.json cannot be read or is damaged.
TPlansProjet ChargerDossierPlans(const QString &dossier);
