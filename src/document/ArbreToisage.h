#pragma once

#include <QString>

#include <vector>

// One item of a document tree, as plain data: the windows map it onto their tree widget.
struct TNoeudArbre
{
    QString Texte;
    int Tag = 0;
    std::vector<TNoeudArbre> Enfants;
};

// The top-level items of a tree.
using TArbre = std::vector<TNoeudArbre>;

// How a measured minute reads in the trees, loaded or just edited: « nom [localisation] ».
QString LibelleMinute(const QString &texte, const QString &localisation);
