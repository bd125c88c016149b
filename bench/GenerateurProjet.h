#pragma once

#include <QString>

class QTemporaryDir;

#include <memory>

class TToisage;

// Large projects for the benchmarks, built the same way every time: a catalogue of three
// sections of prestations (ten prestations, ids 1 to 10) and three sections of minutes, then
// `nbMinutes` measured minutes spread over those sections, each with three parameters
// (L, H, NB; values written with the locale's decimal separator) and three calculations
// targeting the prestations.

// Fills an emptied document.
void RemplirProjet(TToisage &doc, int nbMinutes);
// A new document holding such a project.
std::unique_ptr<TToisage> ConstruireProjet(int nbMinutes);
// Writes it to `dossier`/projet_<nbMinutes>.ql2 and returns that path.
QString GenererProjet(int nbMinutes, const QString &dossier);
// A folder for the files of this benchmark run, removed at exit.
QTemporaryDir &DossierBenchmark();
// One generated file per size in that folder, written on first use and shared by the
// benchmarks of the run.
const QString &ProjetGenere(int nbMinutes);
