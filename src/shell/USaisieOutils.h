#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The picture `nom` (for example "IValide") of the current picture set.
QIcon ImageJeu(const QString &nom);

// The kinds of message the entry windows show.
enum class TMessageSaisie { Avertissement, Confirmation, Erreur };

// Shows a message titled "Quantelio 2" through the program's message dialog;
// answers true for "Oui".
bool MessageSaisie(TMessageSaisie genre, const QString &texte, QWidget *parent);
