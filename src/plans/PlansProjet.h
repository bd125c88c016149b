#pragma once

#include "PlanGeometrie.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

// The plans of a project and the measurements taken on them. They live beside the project
// file, in the folder « <nom du projet>.plans », never inside the project file.

// Murs: the outline of a room, its height and its openings, giving the area of its walls.
enum class TTypeMesure { Longueur, Perimetre, Surface, Comptage, Murs };

// The parameter line a measurement was written into, and its minute.
// In plans.json the minute is known by its place in the document (section, position in
// that section), checked against its name. While the program runs it is known by its
// identity (TMinutes::Identite), so that deleting, moving or undoing minutes never makes a
// measurement point at another minute; the place is worked out again when writing.
struct TLienMinute
{
    int Rubrique = -1;
    int Minute = -1;
    QString Texte;
    QString Localisation;
    QString Code;
    quint64 Identite = 0; // 0: not looked up yet (just read), never written
    bool Defini() const { return (Identite != 0 || (Rubrique >= 0 && Minute >= 0)) && !Code.isEmpty(); }
    bool operator==(const TLienMinute &) const = default;
};

struct TMesure
{
    QString Nom;
    TTypeMesure Type = TTypeMesure::Longueur;
    TPolyligne Points;
    // Openings and holes drawn inside a surface, taken off its area.
    QList<TPolyligne> Deductions;
    // Walls: the height of the room and the openings taken off (width × height), in metres.
    double Hauteur = 0.0;
    QList<QSizeF> Ouvertures;
    // The value with the page's scale when it was last computed (m, m², count), in page
    // units while the page has no scale.
    double Valeur = 0.0;
    QString Couleur; // "#rrggbb"
    TLienMinute Lien;
    bool operator==(const TMesure &) const = default;
};

enum class TModeEchelle { Aucune, Calibration, Imprimee };

struct TEchellePage
{
    TModeEchelle Mode = TModeEchelle::Aucune;
    double MetresParUnite = 0.0;
    // Calibration: the two points clicked and the real length typed, in metres.
    QPointF A, B;
    double Longueur = 0.0;
    // Printed scale: 1:Denominateur.
    double Denominateur = 0.0;

    TEchelle Echelle() const { return {Mode == TModeEchelle::Aucune ? 0.0 : MetresParUnite}; }
    static TEchellePage Calibrer(const QPointF &a, const QPointF &b, double metres);
    static TEchellePage Imprimee(double denominateur);
    bool operator==(const TEchellePage &) const = default;
};

struct TPagePlan
{
    int Index = 0;
    TEchellePage Echelle;
    QList<TMesure> Mesures;
    bool operator==(const TPagePlan &) const = default;
};

struct TPlan
{
    QString Nom;
    QString Fichier; // name of the copy inside the plans folder
    bool Pdf = false;
    // Only the pages that hold a scale or measurements are kept.
    QList<TPagePlan> Pages;

    // The page of that index, created empty when absent.
    TPagePlan &Page(int index);
    const TPagePlan *TrouverPage(int index) const;
    bool operator==(const TPlan &) const = default;
};

struct TPlansProjet
{
    QList<TPlan> Plans;
    bool operator==(const TPlansProjet &) const = default;
};

// Value of a measurement with a scale: metres, square metres (less the deductions) or a
// count; page units (square page units) when the scale is not set.
double ValeurMesure(const TMesure &mesure, const TEchelle &echelle);
// What the measurement writes into a parameter line (see FormuleMesure); `decimales` are
// those of the parameter's unit, used for areas. Empty when the page has no scale and the
// measurement is not a count.
QString TexteMesure(const TMesure &mesure, const TEchelle &echelle, int decimales);
// French name of a kind: « Longueur », « Périmètre », « Surface », « Comptage », « Murs ».
QString NomTypeMesure(TTypeMesure type);
