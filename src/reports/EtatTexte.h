#pragma once

#include "EtatModele.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStringList>

// Text measured on the one reference device of the layout (a 1200 dpi image, hinting off), each
// distinct text measured once per font: a long report repeats the same units, labels and amounts.

constexpr double PixelsParMm = 1200.0 / 25.4;

// The font of a text object. Ligatures are off so that a PDF reader extracts « finition » as
// typed, not with a single "fi" character (Qt shapes without them when letter spacing is set).
QFont PoliceEtat(const ElementModele &e, double echelle = 1.0);

class MesureTexte
{
public:
    MesureTexte();

    double interligne(const QFont &f);  // millimetres between two baselines
    double ascendante(const QFont &f);  // millimetres from a line's top to its baseline
    double largeur(const QFont &f, const QString &ligne);  // millimetres

    // Breaks a text into lines no wider than largeurMm: at blanks first, a word too long for a
    // line after an operator or separator (a formula is never cut inside a number), and only
    // when there is none, where it overflows.
    QStringList couper(const QFont &f, const QString &texte, double largeurMm);

private:
    struct Metriques { double interligne, ascendante; };
    const Metriques &metriques(const QFont &f);
    QString cle(const QFont &f);

    QImage m_reference;
    QHash<QString, Metriques> m_polices;
    QHash<QString, double> m_largeurs;  // font key + U+0001 + text
};
