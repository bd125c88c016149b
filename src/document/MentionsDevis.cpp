#include "document/MentionsDevis.h"

#include "document/ClassesToisage.h"

int ValiditeDevis(const TToisage &doc)
{
    const QString texte = doc.ChampDevis(TChampDevis::ValiditeJours);
    if (texte.isEmpty())
        return ValiditeParDefaut;
    bool ok = false;
    const int jours = texte.toInt(&ok);
    return ok && jours > 0 ? jours : 0;
}

QList<TMentionManquante> MentionsManquantes(const TToisage &doc)
{
    QList<TMentionManquante> manquantes;
    const auto exiger = [&](const QString &valeur, const char *texte, TMentionManquante::Page page, const QString &edit) {
        if (valeur.trimmed().isEmpty())
            manquantes.append({QString::fromUtf8(texte), page, edit});
    };
    const auto exigerDevis = [&](TChampDevis champ, const char *texte, TMentionManquante::Page page) {
        exiger(doc.ChampDevis(champ), texte, page, NomEditChampDevis(champ));
    };
    using P = TMentionManquante;
    exiger(doc.NomEntreprise(), "nom de l'entreprise", P::Entreprise, QStringLiteral("Ed_NomEntreprise"));
    exiger(doc.AdresseEntreprise(), "adresse de l'entreprise", P::Entreprise, QStringLiteral("Ed_AdresseEntreprise"));
    exiger(doc.VilleEntreprise(), "commune de l'entreprise", P::Entreprise, QStringLiteral("Ed_VilleEntreprise"));
    exiger(doc.SiretEntreprise(), "numéro SIRET", P::Entreprise, QStringLiteral("Ed_SiretEntreprise"));
    exigerDevis(TChampDevis::FormeJuridique, "forme juridique", P::Entreprise);
    exigerDevis(TChampDevis::NumeroDevis, "numéro du devis", P::Devis);
    if (ValiditeDevis(doc) <= 0)
        manquantes.append({QStringLiteral("durée de validité du devis"), P::Devis,
                           NomEditChampDevis(TChampDevis::ValiditeJours)});
    exigerDevis(TChampDevis::AssureurDecennale, "assureur de la garantie décennale", P::Entreprise);
    exigerDevis(TChampDevis::CouvertureAssurance, "couverture géographique de l'assurance", P::Entreprise);
    if (doc.ChampDevis(TChampDevis::TypeClient) != ClientProfessionnel()) {
        exigerDevis(TChampDevis::MediateurNom, "médiateur de la consommation", P::Entreprise);
        exigerDevis(TChampDevis::MediateurSite, "site du médiateur de la consommation", P::Entreprise);
    }
    return manquantes;
}
