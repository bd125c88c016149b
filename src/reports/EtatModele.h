#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class TexteCompile;

// The family the reports print in: shipped with the program (resources/polices) and registered
// by EnregistrerPolicesEtat, so a report breaks its lines and pages alike on every machine.
inline QString PoliceEtatParDefaut() { return QStringLiteral("Liberation Sans"); }
// Registers the shipped report fonts with the application (once; needs a QGuiApplication).
void EnregistrerPolicesEtat();

// A report template: bands holding items, every length in millimetres.
// Plain values; the host may change texts, visibility and colours before laying it out.

enum class TypeElement { Texte, Ligne, Rectangle, Image };

struct ElementModele
{
    TypeElement type = TypeElement::Texte;
    QString nom;
    QRectF rect;  // in the band, millimetres
    int ligneSource = 0;

    // Text items. A text set by the host is shown as it stands (never read as an expression).
    QString texte;
    std::shared_ptr<const TexteCompile> compile;
    QString format;
    QString police = PoliceEtatParDefaut();
    double taille = 9.0;  // points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop;
    bool etirable = false;       // grows with its wrapped text
    bool jusquAuBas = false;     // stretched down to the bottom of its band
    bool replier = false;        // when empty or hidden, folds away and what is below moves up
    QColor couleurTexte = Qt::black;
    QColor fond;                 // invalid: transparent

    // Frames, lines and rectangles.
    bool cadre = false;
    double epaisseur = 0.2;      // millimetres
    QColor couleurTrait = Qt::black;

    QImage image;
    bool visible = true;

    void definirTexte(const QString &valeur);  // literal text set by the host
    void masquer() { couleurTexte = fond.isValid() ? fond : QColor(Qt::transparent); }
};

enum class TypeBande { Titre, EntetePage, PiedPage, Entete, Donnees, PiedDonnees, Resume };

struct BandeModele
{
    TypeBande type = TypeBande::Donnees;
    QString nom;
    double hauteur = 0.0;
    bool etirable = false;
    bool visible = true;
    bool nouvellePage = false;   // headers: start on a new page
    bool repeter = false;        // headers: printed again at the top of each following page
    QString table;               // data bands
    QString cle;                 // field of this table matched against the master row
    QString cleMaitre;           // field of the master table
    QString suite;               // data bands: when their details go on over a page break, the
                                 // band is printed again at the top with this after its texts
    bool garderAvecPrecedent = false;  // summary: never starts a page without the last printed lines before it
    int ligneSource = 0;
    std::vector<ElementModele> elements;
    std::vector<BandeModele> enfants;  // data bands: their headers, detail bands and footers
};

struct PageModele
{
    double largeur = 210.0;
    double hauteur = 297.0;
    double gauche = 10.0, droite = 10.0, haut = 10.0, bas = 10.0;
    double largeurUtile() const { return largeur - gauche - droite; }
    double hauteurUtile() const { return hauteur - haut - bas; }
};

class ModeleEtat
{
public:
    QString nom;
    QString titre;   // of the PDF document, set by the host; the name when empty
    QString auteur;  // of the PDF document, set by the host; « Quantelio 2 » when empty
    PageModele page;
    std::vector<BandeModele> bandes;

    bool estVide() const { return bandes.empty(); }
    void vider() { *this = ModeleEtat(); }

    // Lookups by name, case-blind, first object of that name in the report;
    // nullptr when the first such object is not of the kind asked for.
    ElementModele *trouverTexte(const QString &nomObjet);
    BandeModele *trouverBande(const QString &nomObjet, TypeBande type);
    // Whether a data band, at any depth, prints the rows of that table (name case-blind): a
    // table no band binds is never read by the layout.
    bool lieTable(const QString &table) const;
};

// Reads our XML template. Throws ErreurFichier with a French message naming the line.
ModeleEtat ChargerModeleEtat(const QString &chemin);
ModeleEtat LireModeleEtat(const QByteArray &contenu, const QString &nomFichier);
