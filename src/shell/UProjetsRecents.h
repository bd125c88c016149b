#pragma once

#include <QStringList>

// The projects last opened or saved, newest first, kept in the settings file (section
// « Recents », keys Projet1, Projet2, ...). The start panel lists them.
namespace ProjetsRecents {

constexpr int Nombre = 8;

// Empty when the file or the section is absent.
QStringList Lire(const QString &fichierSettings);
// Puts `projet` first, once;
// throws ErreurFichier when the settings cannot be written.
void Ajouter(const QString &fichierSettings, const QString &projet);

} // namespace ProjetsRecents
