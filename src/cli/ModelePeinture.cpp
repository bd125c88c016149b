// Sample model: painting and interior renovation.
#include "ModelesExemples.h"

namespace {

const std::vector<ParametreExemple> Piece = {
    {"L", "Longueur", "m", "4,20"},
    {"l", "Largeur", "m", "3,50"},
    {"H", "Hauteur sous plafond", "m", "2,50"},
};

ModeleExemple construire()
{
    ModeleExemple m;
    m.fichier = "Peinture et rénovation.qlm";
    m.titreImpression = "Devis de travaux de peinture";
    m.tva = 10;
    m.entreprise = {"Atelier Martin Peinture", "14 rue des Artisans", "ZA du Moulin", "69500", "Bron",
                    "contact@atelier-martin.example", "Peinture - Décoration - Revêtements",
                    "Rénovation intérieure et ravalement", "123 456 789 00012", "04 65 71 12 34",
                    "06 39 98 56 78"};
    m.cgv = ConditionsGeneralesExemple();

    m.rubriquesPrestations = {
        {"Préparation", {
            {"protection", "Protection des sols et du mobilier, bâchage et calfeutrement", "F", 95, 32},
            {"lessivage", "Lessivage des murs et plafonds", "m2", 3.5, 1.2},
            {"rebouchage", "Grattage, rebouchage et ponçage des fissures et trous", "m2", 6.8, 2.4},
            {"ratissage", "Enduit de ratissage en deux passes, ponçage compris", "m2", 14.5, 5.2},
            {"depose", "Dépose de papier peint ancien et lessivage du support", "m2", 7.5, 2.6},
        }},
        {"Murs et plafonds", {
            {"impMurs", "Impression des murs (sous-couche acrylique)", "m2", 5.4, 1.9},
            {"peintMurs", "Peinture acrylique des murs, deux couches, finition velours", "m2", 17.5, 6.1},
            {"impPlafond", "Impression des plafonds", "m2", 6.2, 2.1},
            {"peintPlafond", "Peinture acrylique des plafonds, deux couches, finition mate", "m2", 19.8, 6.9},
            {"toile", "Toile de verre à peindre, pose collée", "m2", 12.5, 4.8},
        }},
        {"Boiseries", {
            {"plinthes", "Plinthes bois : égrenage, impression et laque deux couches", "ml", 9.8, 3.2},
            {"porte", "Porte isoplane : préparation et laque satinée deux faces", "U", 145, 48},
            {"huisserie", "Huisserie de porte : préparation et laque", "U", 55, 18},
            {"fenetre", "Fenêtre bois : préparation et lasure deux faces", "U", 165, 55},
        }},
        {"Métallerie", {
            {"radiateur", "Radiateur : brossage, antirouille et laque glycéro", "U", 85, 26},
            {"tuyaux", "Canalisations apparentes : antirouille et laque", "ml", 8.5, 2.8},
        }},
        {"Revêtements", {
            {"papier", "Papier peint intissé, fourniture et pose", "m2", 24, 10.5},
            {"pvc", "Revêtement de sol PVC en lés, fourniture et pose", "m2", 32, 15},
            {"stratifie", "Parquet stratifié sur sous-couche, fourniture et pose", "m2", 38, 18.5},
        }},
        {"Divers", {
            {"regie", "Travaux en régie (main-d'œuvre)", "h", 45, 28},
            {"nettoyage", "Nettoyage de fin de chantier", "F", 150, 60},
            {"dechets", "Évacuation des déchets en déchetterie", "F", 120, 55},
        }},
    };

    m.rubriquesMinutes = {
        {"Préparation", {
            {"Protection du chantier",
             {{"N", "Nombre de pièces", "U", "1"}},
             {{"Protection", "N", "protection", true, true}}},
            {"Préparation murs pièce", Piece,
             {{"Lessivage des murs", "2*(L+l)*H", "lessivage", false, true},
              {"Rebouchage des murs", "2*(L+l)*H", "rebouchage", false, true},
              {"Ratissage des murs", "2*(L+l)*H", "ratissage", false, false}}},
            {"Dépose papier peint", Piece,
             {{"Dépose", "2*(L+l)*H", "depose", true, true}}},
        }},
        {"Murs et plafonds", {
            {"Murs pièce", Piece,
             {{"Peinture des murs", "2*(L+l)*H", "peintMurs", true, true},
              {"Impression des murs", "2*(L+l)*H", "impMurs", false, true},
              {"Lessivage des murs", "2*(L+l)*H", "lessivage", false, false},
              {"Toile de verre", "2*(L+l)*H", "toile", false, false},
              {"Plinthes au périmètre", "2*(L+l)", "plinthes", false, false}}},
            {"Plafond",
             {{"L", "Longueur", "m", "4,20"}, {"l", "Largeur", "m", "3,50"}},
             {{"Peinture du plafond", "L*l", "peintPlafond", true, true},
              {"Impression du plafond", "L*l", "impPlafond", false, true},
              {"Lessivage du plafond", "L*l", "lessivage", false, false}}},
            {"Pan de mur",
             {{"L", "Longueur", "m", "3,00"}, {"H", "Hauteur", "m", "2,50"}},
             {{"Peinture du mur", "L*H", "peintMurs", true, true},
              {"Impression du mur", "L*H", "impMurs", false, true}}},
            {"Ouverture à déduire",
             {{"L", "Largeur", "m", "0,90"}, {"H", "Hauteur", "m", "2,15"}, {"N", "Nombre", "U", "1"}},
             {{"Déduction peinture", "-L*H*N", "peintMurs", true, true},
              {"Déduction impression", "-L*H*N", "impMurs", false, true},
              {"Déduction toile de verre", "-L*H*N", "toile", false, false}}},
        }},
        {"Boiseries", {
            {"Plinthes",
             {{"L", "Périmètre de la pièce", "ml", "15,40"}, {"P", "Largeur des passages", "ml", "0,90"}},
             {{"Plinthes", "L-P", "plinthes", true, true}}},
            {"Portes",
             {{"N", "Nombre de portes", "U", "1"}},
             {{"Porte deux faces", "N", "porte", true, true},
              {"Huisserie", "N", "huisserie", false, true}}},
            {"Fenêtres",
             {{"N", "Nombre de fenêtres", "U", "1"}},
             {{"Fenêtre deux faces", "N", "fenetre", true, true}}},
        }},
        {"Métallerie", {
            {"Radiateurs",
             {{"N", "Nombre de radiateurs", "U", "1"}},
             {{"Radiateurs", "N", "radiateur", true, true}}},
            {"Canalisations",
             {{"L", "Longueur", "ml", "2,50"}},
             {{"Canalisations", "L", "tuyaux", true, true}}},
        }},
        {"Revêtements", {
            {"Papier peint pièce",
             {{"L", "Longueur", "m", "4,20"}, {"l", "Largeur", "m", "3,50"},
              {"H", "Hauteur sous plafond", "m", "2,50"}, {"S", "Surface des ouvertures", "m2", "2,00"}},
             {{"Papier peint", "2*(L+l)*H-S", "papier", true, true},
              {"Dépose de l'ancien papier", "2*(L+l)*H-S", "depose", false, false}}},
            {"Sol pièce",
             {{"L", "Longueur", "m", "4,20"}, {"l", "Largeur", "m", "3,50"}},
             {{"Sol PVC", "L*l", "pvc", false, true},
              {"Parquet stratifié", "L*l", "stratifie", false, false}}},
        }},
        {"Divers", {
            {"Forfait",
             {{"Q", "Quantité", "F", "1"}},
             {{"Nettoyage de fin de chantier", "Q", "nettoyage", true, true},
              {"Évacuation des déchets", "Q", "dechets", false, true}}},
            {"Heures de régie",
             {{"N", "Nombre d'heures", "h", "4"}, {"O", "Nombre de compagnons", "U", "1"}},
             {{"Régie", "N*O", "regie", true, true}}},
        }},
    };
    return m;
}

} // namespace

const ModeleExemple &ModelePeinture()
{
    static const ModeleExemple modele = construire();
    return modele;
}
