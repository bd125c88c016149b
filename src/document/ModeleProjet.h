#pragma once

#include <QString>

class TToisage;

// A project's catalogue becomes a model: the measured minutes are removed, the client and site
// fields and the report title (it names the job) emptied, the computed quantities and total
// cleared; company, units, terms of sale, notepad, VAT rate and percentage are kept.
void PreparerModele(TToisage &doc);

// Writes the project's catalogue, prepared as above, as the model file `cheminModele`
// (atomically). The project itself is not changed. Throws ErreurFichier when it cannot write.
void EcrireModeleDepuisProjet(const TToisage &projet, const QString &cheminModele);

// Copies the whole content of `source` into `cible`, a document just created and never read.
void CopierToisage(const TToisage &source, TToisage &cible);
