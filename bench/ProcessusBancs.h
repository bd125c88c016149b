#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

// What the benchmarks of whole processes share. Their projects are written by a child run of the
// benchmark program itself, so that its own memory stays small: main() first hands its arguments
// to EcrireProjetSiDemande.

// The project of nbMinutes generated minutes, in a folder removed at exit, written on first use.
const QString &ProjetEcritParUnEnfant(int nbMinutes);
// The child's side: when this run was asked to write a project, writes it and returns true.
bool EcrireProjetSiDemande(int argc, char **argv);
// Runs the program once per iteration: the iteration's time is the child's processor time; the
// counters reel_s (wall clock) and memoire_max (its peak resident memory).
void MesurerProgramme(benchmark::State &state, const QString &programme, const QStringList &arguments);
