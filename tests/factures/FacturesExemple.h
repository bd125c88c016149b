#pragma once

// Small invoices for the tests: a painter's deposit, two progress invoices, the final invoice and
// a credit note, at 20, 10 and 5,5 %, exempt and reverse-charged, with and without a retenue de
// garantie, for a professional and a private client.
#include "factures/TotauxFacture.h"

#include <QList>
#include <QMetaType>
#include <QTest>
#include <QPair>

inline TPartie VendeurExemple()
{
    TPartie p;
    p.nom = QStringLiteral("Durand Peinture SARL");
    p.adresse.lignes = {QStringLiteral("12 rue des Lilas")};
    p.adresse.codePostal = QStringLiteral("69003");
    p.adresse.ville = QStringLiteral("Lyon");
    p.siren = QStringLiteral("732829320");
    p.siret = QStringLiteral("73282932000074");
    p.tvaIntracom = QStringLiteral("FR44732829320");
    p.courriel = QStringLiteral("contact@durand-peinture.fr");
    p.formeJuridique = QStringLiteral("SARL au capital de 10 000 € - RCS Lyon 732 829 320");
    return p;
}

inline TPartie ClientExemple(bool professionnel)
{
    TPartie p;
    p.professionnel = professionnel;
    p.adresse.lignes = {QStringLiteral("5 avenue Jean Jaurès"), QStringLiteral("Bâtiment B")};
    p.adresse.codePostal = QStringLiteral("69007");
    p.adresse.ville = QStringLiteral("Lyon");
    if (professionnel) {
        p.nom = QStringLiteral("Régie Immobilière du Rhône");
        p.siren = QStringLiteral("552100554");
        p.tvaIntracom = QStringLiteral("FR03552100554");
    } else {
        p.nom = QStringLiteral("M. et Mme Martin");
    }
    return p;
}

inline TLigneFacture LigneExemple(const QString &description, qint64 quantite, int decimales, const QString &unite,
                                  qint64 prix, TauxCentiemes taux, TCategorieTVA categorie = TCategorieTVA::Normale)
{
    TLigneFacture l;
    l.description = description;
    l.quantite = {quantite, decimales};
    l.unite = unite;
    l.prixUnitaireHT = prix;
    l.tauxTVA = taux;
    l.categorie = categorie;
    qint64 diviseur = 1;
    for (int i = 0; i < decimales; ++i)
        diviseur *= 10;
    l.totalHT = ProduitArrondi(quantite, prix, diviseur);
    return l;
}

inline TDeduction DeductionExemple(const QString &libelle, qint64 montant, TauxCentiemes taux)
{
    TDeduction d;
    d.libelle = libelle;
    d.montantHT = montant;
    d.tauxTVA = taux;
    return d;
}

inline TFacture FactureExemple(TTypeFacture type, bool professionnel)
{
    TFacture f;
    f.type = type;
    f.numero = QStringLiteral("F-2026-00001");
    f.dateEmission = QDate(2026, 3, 2);
    f.debutTravaux = QDate(2026, 2, 16);
    f.finTravaux = QDate(2026, 2, 27);
    f.vendeur = VendeurExemple();
    f.acheteur = ClientExemple(professionnel);
    f.chantier.lignes = {QStringLiteral("8 impasse des Tanneurs")};
    f.chantier.codePostal = QStringLiteral("69005");
    f.chantier.ville = QStringLiteral("Lyon");
    f.numeroDevis = QStringLiteral("D-2026-0012");
    f.paiement.echeance = QDate(2026, 4, 1);
    f.paiement.conditions = QStringLiteral("Paiement à 30 jours par virement");
    f.paiement.tauxPenalites = QStringLiteral("trois fois le taux d'intérêt légal");
    f.paiement.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    return f;
}

// The table the validation tests run: each row a name and its invoice.
inline QList<QPair<QString, TFacture>> TableFacturesExemple()
{
    QList<QPair<QString, TFacture>> table;

    TFacture acompte = FactureExemple(TTypeFacture::Acompte, false);
    acompte.lignes = {LigneExemple(QStringLiteral("Acompte de 30 % sur le devis D-2026-0012 (rénovation de l'appartement)"),
                                   1, 0, QStringLiteral("forfait"), 123456, 1000)};
    acompte.mentions = {QStringLiteral("Le client atteste que les travaux portent sur un local d'habitation achevé depuis "
                                       "plus de deux ans (attestation simplifiée de TVA à taux réduit).")};
    table.append({QStringLiteral("acompte, particulier, 10 %"), acompte});

    TFacture situation1 = FactureExemple(TTypeFacture::Situation, true);
    situation1.numero = QStringLiteral("F-2026-00002");
    situation1.lignes = {LigneExemple(QStringLiteral("Peinture des murs, deux couches - 40 % de 182,35 m²"), 72940, 3,
                                      QStringLiteral("m²"), 1850, 2000),
                         LigneExemple(QStringLiteral("Enduit de rebouchage"), 125, 1, QStringLiteral("h"), 4200, 2000)};
    situation1.tauxRetenue = 500;
    situation1.liberationRetenue = QDate(2027, 3, 31);
    table.append({QStringLiteral("situation 1, professionnel, 20 %, retenue 5 %"), situation1});

    TFacture situation2 = FactureExemple(TTypeFacture::Situation, true);
    situation2.numero = QStringLiteral("F-2026-00003");
    situation2.lignes = {LigneExemple(QStringLiteral("Peinture des murs, deux couches - 90 % de 182,35 m²"), 164115, 3,
                                      QStringLiteral("m²"), 1850, 2000),
                         LigneExemple(QStringLiteral("Carrelage de la salle de bains"), 1275, 2, QStringLiteral("m²"), 6490, 1000),
                         LigneExemple(QStringLiteral("Isolation des combles"), 4280, 2, QStringLiteral("m²"), 3333, 550)};
    situation2.deductions = {DeductionExemple(QStringLiteral("Situation F-2026-00002 du 02/03/2026"), 187439, 2000)};
    situation2.tauxRetenue = 500;
    situation2.liberationRetenue = QDate(2027, 3, 31);
    table.append({QStringLiteral("situation 2, professionnel, 20/10/5,5 %, retenue"), situation2});

    TFacture finale = FactureExemple(TTypeFacture::Finale, false);
    finale.numero = QStringLiteral("F-2026-00004");
    finale.lignes = {LigneExemple(QStringLiteral("Peinture des murs et plafonds"), 18235, 2, QStringLiteral("m²"), 1850, 1000),
                     LigneExemple(QStringLiteral("Pose de plinthes"), 4260, 2, QStringLiteral("ml"), 1275, 1000),
                     LigneExemple(QStringLiteral("Isolation des combles"), 4280, 2, QStringLiteral("m²"), 3333, 550)};
    finale.deductions = {DeductionExemple(QStringLiteral("Acompte F-2026-00001 du 02/03/2026"), 123456, 1000)};
    table.append({QStringLiteral("finale, particulier, 10/5,5 %, acompte déduit"), finale});

    TFacture avoir = FactureExemple(TTypeFacture::Avoir, true);
    avoir.numero = QStringLiteral("F-2026-00005");
    avoir.factureOrigine = QStringLiteral("F-2026-00002");
    avoir.dateFactureOrigine = QDate(2026, 3, 2);
    avoir.paiement.echeance = QDate();
    avoir.paiement.conditions = QStringLiteral("À déduire du prochain règlement");
    avoir.lignes = {LigneExemple(QStringLiteral("Enduit de rebouchage facturé en trop"), 25, 1, QStringLiteral("h"), 4200, 2000)};
    table.append({QStringLiteral("avoir, professionnel, 20 %"), avoir});

    TFacture franchise = FactureExemple(TTypeFacture::Facture, false);
    franchise.numero = QStringLiteral("F-2026-00006");
    franchise.motifExoneration = QStringLiteral("TVA non applicable, art. 293 B du CGI");
    franchise.lignes = {LigneExemple(QStringLiteral("Rafraîchissement d'une chambre"), 1, 0, QStringLiteral("forfait"), 48000, 0,
                                     TCategorieTVA::Exoneree)};
    table.append({QStringLiteral("facture, particulier, 0 % (franchise en base)"), franchise});

    TFacture sousTraitance = FactureExemple(TTypeFacture::Facture, true);
    sousTraitance.numero = QStringLiteral("F-2026-00007");
    sousTraitance.motifExoneration = QStringLiteral("Autoliquidation");
    sousTraitance.lignes = {LigneExemple(QStringLiteral("Peinture des parties communes (sous-traitance)"), 9650, 2,
                                         QStringLiteral("m²"), 1500, 0, TCategorieTVA::Autoliquidation)};
    sousTraitance.tauxRetenue = 500;
    sousTraitance.liberationRetenue = QDate(2027, 3, 31);
    table.append({QStringLiteral("facture, professionnel, 0 % autoliquidation, retenue"), sousTraitance});
    return table;
}

Q_DECLARE_METATYPE(TFacture)

// The table as the rows of a data-driven test, in a column « facture ».
inline void LignesTableFactures()
{
    QTest::addColumn<TFacture>("facture");
    for (const auto &[nom, facture] : TableFacturesExemple())
        QTest::newRow(qPrintable(nom)) << facture;
}
