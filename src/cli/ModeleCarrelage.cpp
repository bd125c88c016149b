// Sample model: tiling, floors and wall tiles.
#include "ModelesExemples.h"

namespace {

ModeleExemple construire()
{
    ModeleExemple m;
    m.fichier = "Carrelage et faïence.qlm";
    m.titreImpression = "Devis de carrelage";
    m.tva = 10;
    m.entreprise = {"Carrelages Leroux et Fils", "8 avenue de la Gare", "", "44300", "Nantes",
                    "contact@carrelages-leroux.example", "Carrelage - Faïence - Mosaïque",
                    "Chapes, ragréages et étanchéité", "987 654 321 00018", "02 61 91 45 67",
                    "06 39 98 21 43"};
    m.cgv = ConditionsGeneralesExemple();

    m.rubriquesPrestations = {
        {"Préparation des supports", {
            {"depose", "Dépose de carrelage existant, évacuation des gravats comprise", "m2", 18, 7.5},
            {"ragreage", "Ragréage autolissant, épaisseur 3 à 5 mm", "m2", 16.5, 6.8},
            {"primaire", "Primaire d'accrochage", "m2", 3.8, 1.4},
            {"etancheite", "Système d'étanchéité liquide sous carrelage (SEL)", "m2", 28, 11},
        }},
        {"Sols", {
            {"gres60", "Carrelage grès cérame 60 × 60, pose collée, joints compris", "m2", 58, 27},
            {"gres30", "Carrelage grès cérame 30 × 30 antidérapant, pose collée", "m2", 45, 20},
            {"plinthes", "Plinthes carrelées assorties, pose collée", "ml", 16, 6.5},
            {"seuil", "Barre de seuil en aluminium", "U", 35, 14},
        }},
        {"Faïence murale", {
            {"faience", "Faïence murale 20 × 40, pose collée, joints compris", "m2", 52, 23},
            {"profile", "Profilé de finition d'angle en aluminium", "ml", 12.5, 5},
            {"tablier", "Tablier de baignoire carrelé avec trappe de visite", "U", 185, 70},
            {"joint", "Joint silicone sanitaire en périphérie", "ml", 6.5, 1.8},
        }},
        {"Divers", {
            {"regie", "Main-d'œuvre en régie", "h", 42, 26},
            {"nettoyage", "Nettoyage de fin de chantier et évacuation des déchets", "F", 120, 50},
        }},
    };

    m.rubriquesMinutes = {
        {"Sols", {
            {"Sol pièce",
             {{"L", "Longueur", "m", "4,00"}, {"l", "Largeur", "m", "3,20"},
              {"P", "Largeur des passages", "m", "0,90"}},
             {{"Carrelage 60 × 60", "L*l", "gres60", true, true},
              {"Ragréage", "L*l", "ragreage", false, true},
              {"Primaire", "L*l", "primaire", false, true},
              {"Dépose de l'ancien carrelage", "L*l", "depose", false, false},
              {"Plinthes", "2*(L+l)-P", "plinthes", false, true}}},
            {"Sol de douche",
             {{"L", "Longueur", "m", "1,20"}, {"l", "Largeur", "m", "0,90"}},
             {{"Étanchéité", "L*l", "etancheite", true, true},
              {"Carrelage antidérapant", "L*l", "gres30", true, true}}},
            {"Surface à déduire",
             {{"L", "Longueur", "m", "0,80"}, {"l", "Largeur", "m", "0,60"}},
             {{"Déduction carrelage", "-L*l", "gres60", true, true},
              {"Déduction ragréage", "-L*l", "ragreage", false, true}}},
            {"Seuils",
             {{"N", "Nombre de seuils", "U", "1"}},
             {{"Seuils", "N", "seuil", true, true}}},
        }},
        {"Murs", {
            {"Faïence murale",
             {{"L", "Longueur développée", "m", "6,20"}, {"H", "Hauteur carrelée", "m", "2,10"},
              {"A", "Nombre d'angles sortants", "U", "2"}},
             {{"Faïence", "L*H", "faience", true, true},
              {"Étanchéité des zones humides", "L*H", "etancheite", false, false},
              {"Profilés d'angle", "A*H", "profile", false, true},
              {"Joint silicone en pied", "L", "joint", false, true}}},
            {"Ouverture à déduire",
             {{"L", "Largeur", "m", "0,90"}, {"H", "Hauteur", "m", "2,10"}, {"N", "Nombre", "U", "1"}},
             {{"Déduction faïence", "-L*H*N", "faience", true, true}}},
            {"Tablier de baignoire",
             {{"N", "Nombre", "U", "1"}, {"L", "Longueur de baignoire", "m", "1,70"}},
             {{"Tablier", "N", "tablier", true, true},
              {"Joint silicone", "N*(L+2*0,70)", "joint", false, true}}},
        }},
        {"Divers", {
            {"Forfait",
             {{"Q", "Quantité", "F", "1"}},
             {{"Nettoyage et évacuation", "Q", "nettoyage", true, true}}},
            {"Heures de régie",
             {{"N", "Nombre d'heures", "h", "2"}, {"O", "Nombre de compagnons", "U", "1"}},
             {{"Régie", "N*O", "regie", true, true}}},
        }},
    };
    return m;
}

} // namespace

const ModeleExemple &ModeleCarrelage()
{
    static const ModeleExemple modele = construire();
    return modele;
}
