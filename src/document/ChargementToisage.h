#pragma once

#include <QString>

#include <functional>

class TToisage;

// Reads the document's file (its Chemin) the way the windows and the command line do: an
// error of the file's content comes back as ErreurFichier whose message names the file,
// « Le fichier « nom » est endommagé : Ligne 12 : ... ». A file that cannot be opened keeps
// its own message, which already names it.
void ChargerToisage(TToisage &doc);

// « Le fichier « <nom> » est endommagé : » followed by the reader's message.
QString MessageFichierEndommage(const QString &chemin, const QString &message);

// Runs a reading of the file `chemin` (however it is read) with the same naming of its errors.
void LireEnNommantLeFichier(const QString &chemin, const std::function<void()> &lecture);
