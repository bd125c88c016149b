#pragma once

#include <QString>

// A project and its plans as one .zip file, to send or carry: « <nom>.ql2 » at the root and
// the files of its plans folder under « <nom>.plans/ ».

// Writes the archive of the saved project `cheminProjet` (its plans folder when there is
// one). Throws ErreurFichier; no half-written archive is left.
void ExporterProjetComplet(const QString &cheminProjet, const QString &archive);

// Unpacks an archive written by ExporterProjetComplet into `dossier` and returns the path of
// its project. Only a project at the root and plain files under its plans folder are taken;
// any other entry (a path leading elsewhere, a subfolder), a project already in `dossier`,
// or contents beyond MaxOctetsArchive refuse the whole archive, with nothing written.
// Throws ErreurFichier.
QString OuvrirArchiveProjet(const QString &archive, const QString &dossier);

// What an archive may unpack to at most: plans of a few hundred megabytes are common,
// gigabytes are not.
constexpr qint64 MaxOctetsArchive = qint64(4) * 1024 * 1024 * 1024;
