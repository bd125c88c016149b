#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>

class QWidget;

// The pages of a PDF plan, learnt before the PDF engine touches it in this program: a damaged
// file (a page tree that contains itself, a hundred thousand pages) could keep the engine busy
// for ever. The file is opened by quantelio2-pdf, a program of its own, stopped when it takes
// longer than the time limit or when the user cancels.
struct TPagesPdf
{
    // Largest page side: PDF readers are not required to go further (ISO 32000-1, annex C,
    // « Architectural limits »: 14 400 units, 200 inches). Beyond, the file is refused.
    static constexpr double CoteMaxPoints = 14400.0;
    static constexpr int DelaiParDefautMs = 5000;

    QList<QSizeF> Tailles; // points, one per page
    QString Erreur;        // French reason when the plan cannot be opened

    // Blocks the caller until the answer, the time limit or `annule()` returns true (asked
    // about every 50 ms); the window's events still run meanwhile when `evenements` is true.
    static TPagesPdf Lire(const QString &chemin, int delaiMs = DelaiParDefautMs,
                          const std::function<bool()> &annule = {}, bool evenements = false);
    // Lire for a window: past a short while, a modal « Ouverture du plan… » with « Annuler »
    // shows that something goes on and lets the user stop it.
    static TPagesPdf LireEnAttendant(const QString &chemin, QWidget *parent);
    // Where quantelio2-pdf lies: beside this program, else in the build folder.
    static QString Aide();
};
