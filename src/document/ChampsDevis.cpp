#include "document/ChampsDevis.h"

namespace {

struct DescriptionChamp
{
    const char *nom;
    const char *libelle;
};

const DescriptionChamp Descriptions[NombreChampsDevis] = {
    {"FormeJuridique", "Forme juridique :"},
    {"CapitalSocial", "Capital social :"},
    {"NumeroRcsRm", "N° RCS ou RM :"},
    {"VilleRcsRm", "Ville d'immatriculation :"},
    {"TvaIntracommunautaire", "N° TVA intracommunautaire :"},
    {"AssureurDecennale", "Assureur décennale :"},
    {"ContratAssurance", "N° de contrat d'assurance :"},
    {"CouvertureAssurance", "Couverture géographique :"},
    {"MediateurNom", "Médiateur de la consommation :"},
    {"MediateurSite", "Site du médiateur :"},
    {"RgeNumero", "N° de qualification RGE :"},
    {"RgeOrganisme", "Organisme RGE :"},
    {"NumeroDevis", "N° de devis :"},
    {"ValiditeJours", "Validité (jours) :"},
    {"DebutTravaux", "Début ou durée des travaux :"},
    {"AcomptePourcent", "Acompte (% du TTC) :"},
    {"ConditionsPaiement", "Conditions de paiement :"},
    {"TypeClient", "Client :"},
    {"SirenClient", "SIREN du client :"},
};

} // namespace

QString LibelleChampDevis(TChampDevis champ)
{
    return QString::fromUtf8(Descriptions[IndexChampDevis(champ)].libelle);
}

QString NomEditChampDevis(TChampDevis champ)
{
    return QStringLiteral("Ed_") + QLatin1String(Descriptions[IndexChampDevis(champ)].nom);
}
