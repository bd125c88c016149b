#pragma once

#include "document/ListePrix.h"

#include <QList>
#include <QStringList>

class TToisage;

// What a price list does to a catalogue. A row updates the prestation of the same section and
// text (case-blind, trimmed), else appends one; a section not found is added at the end. Rows
// without a section go to the default section. An empty price cell keeps the price of an updated
// prestation and gives 0 to a new one; an empty unit keeps the unit.
enum class TEffetPrix { Ajout, MiseAJour };

struct TBilanImportPrix
{
    int importees = 0;
    int misesAJour = 0;
    QStringList unitesAjoutees;  // unknown units, added with 2 decimals
    QList<TEffetPrix> effets;    // one per readable row, in order
};

// The section for rows without one: the given text when not blank, else the catalogue's first
// section, else « Prix importés ».
QString RubriqueParDefautPrix(const TToisage &doc, const QString &choix);

// The effect of the import, computed without changing anything (for a preview).
TBilanImportPrix PrevoirImportPrix(const TToisage &doc, const TListePrix &liste, const QString &rubriqueDefaut);
// Applies the readable rows; marks the document modified when something changed.
TBilanImportPrix ImporterPrix(TToisage &doc, const TListePrix &liste, const QString &rubriqueDefaut);
