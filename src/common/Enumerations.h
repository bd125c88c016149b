#pragma once

#include <QString>

// Pending action of the main window.
enum TTypeAction {
    TaNone,
    TaAjoutRubPrest,
    TaModifRubPrest,
    TaSupprRubPrest,
    TaAjoutPrest,
    TaModifPrest,
    TaSupprPrest,
    TaAjoutRubMin,
    TaModifRubMin,
    TaSupprRubMin,
    TaAjoutMin,
    TaModifMin,
    TaSupprMin,
    TaAjoutParam,
    TaModifParam,
    TaSupprParam,
    TaAjoutCalcul,
    TaModifCalcul,
    TaSupprCalcul
};

// Client header dialog: new project from a model, or change of the open document's header.
enum TModeCartouche { TModeAjout, TModeModif };

// What the memo dialog edits or shows.
enum TTypeMemo { TMemoCGV, TMemoBlocNotes, TMemoAnomalies };

// The two picture sets of the windows.
enum TJeuImage { TjClair, TjFonce };

// Picture set of the current theme, read by every window when it opens.
extern TJeuImage JeuImageCourant;

// TjClair for "Aucun" or a style path holding DIAMOND or LIGHT (any case), TjFonce otherwise.
TJeuImage RenvoiJeuImage(const QString &cheminStyle);
