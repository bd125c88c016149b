#pragma once

#include "EtatPrepare.h"

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

// Paints pages first..last (1-based, inclusive; last < 1 means the last page) on a paged device.
// Millimetres are mapped to device units from the device's own resolution; the painter is not scaled.
void PeindreEtat(const EtatPrepare &etat, QPagedPaintDevice *appareil, int premiere = 1, int derniere = -1);
void PeindrePage(const EtatPrepare &etat, int page, QPainter &peintre);

// Writes the report as PDF at 1200 dpi, author and creator "Quantelio 2", title = report name.
// EtatEnPdf renders in memory; EcrireEtatPdf then replaces the file only when the whole document
// is written, and throws ErreurFichier otherwise (the former file is then untouched).
QByteArray EtatEnPdf(const EtatPrepare &etat);
// The same on another page layout, pages premiere..derniere (printing to a PDF file).
QByteArray EtatEnPdf(const EtatPrepare &etat, const QPageLayout &miseEnPage, int premiere = 1, int derniere = -1);
// The template's own paper, orientation and margins.
QPageLayout MiseEnPageEtat(const EtatPrepare &etat);
QPageLayout MiseEnPageEtat(const PageModele &page);
void EcrireEtatPdf(const EtatPrepare &etat, const QString &chemin);
// Lays the report out and writes it one page at a time, each page forgotten once written: the
// same file as EcrireEtatPdf of the prepared report, in the memory of a page.
void EcrireEtatPdf(const ModeleEtat &modele, const SourceEtat &source, const QString &chemin);

// The data cells of the report, one line per printed data band, separated by ";".
QString EtatEnCsv(const EtatPrepare &etat);
void EcrireEtatCsv(const EtatPrepare &etat, const QString &chemin);
// The same file, read from the data without laying out pages.
void EcrireEtatCsv(const ModeleEtat &modele, const SourceEtat &source, const QString &chemin);

// Appends an incremental update giving the PDF a new Info dictionary. False when the
// file does not look like a PDF we can update (it is then left unchanged).
// A language (« fr-FR ») is also set on the document catalogue.
bool MettreAJourInfoPdf(QByteArray &pdf, const QString &titre, const QString &auteur, const QString &createur,
                        const QString &langue = QString());
// The bytes of that update for a file of `taille` bytes written elsewhere, from its first 4 KiB
// and its last bytes (holding its trailer); empty when it cannot be updated.
QByteArray MiseAJourInfoPdf(const QByteArray &debut, const QByteArray &fin, qint64 taille, const QString &titre,
                            const QString &auteur, const QString &createur, const QString &langue = QString());
