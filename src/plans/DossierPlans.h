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

// Writes plans.json into `vers` atomically, after copying there the plan files from `depuis`
// when the folders differ (first save, « Enregistrer Sous »). Files named in `retires`
// (plans removed since the last save) are deleted from `vers`. A plan file missing from
// `depuis` is left as it is: its plan is kept and will say so when shown.
// Throws ErreurFichier; plans.json is then unchanged.
void EnregistrerDossierPlans(const TPlansProjet &plans, const QString &depuis, const QString &vers,
                             const QStringList &retires = {});

// The plans of a folder; none when the folder or its plans.json does not exist.
// Throws ErreurFichier when plans.json cannot be read or is damaged.
TPlansProjet ChargerDossierPlans(const QString &dossier);
