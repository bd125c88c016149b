#pragma once

#include <QRectF>

#include <vector>

// How the objects of one band move when some of them change height: a text that grows with its
// content pushes down what lies under it, an empty line that folds away lets what is under it
// move up, and a frame around objects follows the lowest of them.
struct BoiteBande
{
    QRectF rect;               // as placed in the template, millimetres from the band's top
    double delta = 0.0;        // change of its own height (grown text > 0, folded line < 0)
    bool conteneur = false;    // a rectangle that frames the objects lying inside it
    double decalage = 0.0;     // out: how far it moves down
};

// Fills each box's decalage (and a container's delta); gives the band's new height.
double DisposerBande(std::vector<BoiteBande> &boites, double hauteurBande);
