#pragma once

#include "EtatModele.h"

#include <QFont>
#include <QStringList>

#include <functional>
#include <vector>

// A laid-out report: pages of positioned items, text already wrapped into lines.
// Coordinates are millimetres from the top-left corner of the printable area.

struct ElementPrepare
{
    TypeElement type = TypeElement::Texte;
    QString nom;       // the template object it comes from
    QString bande;     // the template band it comes from
    QRectF rect;
    QStringList lignes;
    QList<double> largeurs;   // of each line, millimetres on the reference device
    QFont police;
    double interligne = 0.0;  // millimetres between two baselines
    double ascendante = 0.0;  // millimetres from a line's top to its baseline
    Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop;
    QColor couleurTexte = Qt::black;
    QColor fond;
    bool cadre = false;
    double epaisseur = 0.2;
    QColor couleurTrait = Qt::black;
    bool masque = false;  // text coloured as its fill: keeps its place, shows nothing
    QImage image;

    QString texte() const { return lignes.join(QLatin1Char('\n')); }
};

struct PagePreparee
{
    std::vector<ElementPrepare> elements;
};

struct EtatPrepare
{
    QString nom;
    QString titre;   // of the PDF document; the name when empty
    QString auteur;  // of the PDF document; « Quantelio 2 » when empty
    PageModele page;
    std::vector<PagePreparee> pages;
    std::vector<QStringList> lignesDonnees;  // the text cells of each printed data band, left to right

    // Lookups for checks and tests.
    std::vector<const ElementPrepare *> elementsNommes(const QString &nom) const;
    int pageDe(const ElementPrepare *e) const;
};

struct SourceEtat;

// Lays the template out over the data. Text is measured on one 1200 dpi reference image so
// that preview, PDF and print give the same pages.
EtatPrepare PreparerEtat(const ModeleEtat &modele, const SourceEtat &source);
// The same pages, each handed to `page` as soon as it is whole (page count written in) and then
// forgotten: a long report is written in the memory of one page. Gives the number of pages.
int DeroulerEtat(const ModeleEtat &modele, const SourceEtat &source, const std::function<void(const PagePreparee &)> &page);
// The text cells of each printed data band, left to right, as PreparerEtat gives them in
// lignesDonnees but each on one line (a line break as a blank, as the CSV writes it), without
// laying out pages.
void ParcourirLignesDonnees(const ModeleEtat &modele, const SourceEtat &source,
                            const std::function<void(const QStringList &)> &ligne);
