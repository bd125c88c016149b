#include "EcritureCii.h"

#include <QXmlStreamWriter>

// Element order and cardinalities follow the Factur-X 1.0 EN 16931 schema (FNFE-MPE / FeRD),
// kept with the tests; the values follow EN 16931-1 and the French mentions of
// CGI annexe II art. 242 nonies A and Code de commerce L441-9 (see ReglesFacture.cpp).

namespace {

const QString nsRsm = QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
const QString nsRam = QStringLiteral("urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
const QString nsUdt = QStringLiteral("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100");
const QString nsQdt = QStringLiteral("urn:un:unece:uncefact:data:standard:QualifiedDataType:100");

class Ecrivain
{
public:
    explicit Ecrivain(QByteArray *octets) : x(octets)
    {
        x.setAutoFormatting(true);
        x.setAutoFormattingIndent(2);
    }

    void ouvrir(const char *nom) { x.writeStartElement(nsRam, QLatin1String(nom)); }
    void fermer() { x.writeEndElement(); }
    void texte(const char *nom, const QString &valeur) { x.writeTextElement(nsRam, QLatin1String(nom), valeur); }
    void texteSiPresent(const char *nom, const QString &valeur)
    {
        if (!valeur.trimmed().isEmpty())
            texte(nom, valeur.trimmed());
    }
    void avecSchema(const char *nom, const QString &schema, const QString &valeur)
    {
        ouvrir(nom);
        x.writeAttribute(QStringLiteral("schemeID"), schema);
        x.writeCharacters(valeur);
        fermer();
    }
    void montant(const char *nom, qint64 centimes, const QString &devise = QString())
    {
        ouvrir(nom);
        if (!devise.isEmpty())
            x.writeAttribute(QStringLiteral("currencyID"), devise);
        x.writeCharacters(TexteDecimal(centimes, 2));
        fermer();
    }
    void date(const char *nom, const QDate &d, bool qualifiee = false)
    {
        ouvrir(nom);
        x.writeStartElement(qualifiee ? nsQdt : nsUdt, QStringLiteral("DateTimeString"));
        x.writeAttribute(QStringLiteral("format"), QStringLiteral("102"));
        x.writeCharacters(d.toString(QStringLiteral("yyyyMMdd")));
        x.writeEndElement();
        fermer();
    }
    void note(const QString &contenu, const char *sujet)
    {
        ouvrir("IncludedNote");
        texte("Content", contenu);
        texte("SubjectCode", QLatin1String(sujet));
        fermer();
    }

    QXmlStreamWriter x;
};

void adresse(Ecrivain &e, const TAdresse &a)
{
    e.ouvrir("PostalTradeAddress");
    e.texteSiPresent("PostcodeCode", a.codePostal);
    const char *lignes[] = {"LineOne", "LineTwo", "LineThree"};
    for (int i = 0; i < a.lignes.size() && i < 3; ++i)
        e.texteSiPresent(lignes[i], a.lignes.at(i));
    e.texteSiPresent("CityName", a.ville);
    e.texte("CountryID", a.pays);
    e.fermer();
}

void partie(Ecrivain &e, const char *role, const TPartie &p, bool vendeur)
{
    e.ouvrir(role);
    e.texte("Name", p.nom);
    if (vendeur)
        e.texteSiPresent("Description", p.formeJuridique);
    if (!p.siren.isEmpty()) {
        // 0002: the SIREN scheme of the ISO 6523 list.
        e.ouvrir("SpecifiedLegalOrganization");
        e.avecSchema("ID", QStringLiteral("0002"), p.siren);
        e.fermer();
    }
    adresse(e, p.adresse);
    if (!p.courriel.isEmpty()) {
        e.ouvrir("URIUniversalCommunication");
        e.avecSchema("URIID", QStringLiteral("EM"), p.courriel);
        e.fermer();
    }
    if (!p.tvaIntracom.isEmpty()) {
        e.ouvrir("SpecifiedTaxRegistration");
        e.avecSchema("ID", QStringLiteral("VA"), p.tvaIntracom);
        e.fermer();
    }
    e.fermer();
}

void taxe(Ecrivain &e, TCategorieTVA categorie, TauxCentiemes taux)
{
    e.texte("TypeCode", QStringLiteral("VAT"));
    e.texte("CategoryCode", CodeCategorieTVA(categorie));
    if (categorie != TCategorieTVA::HorsChamp)  // outside the scope of VAT: no rate at all
        e.texte("RateApplicablePercent", TexteDecimal(taux, 2));
}

void ligne(Ecrivain &e, int numero, const TLigneFacture &l)
{
    e.ouvrir("IncludedSupplyChainTradeLineItem");
    e.ouvrir("AssociatedDocumentLineDocument");
    e.texte("LineID", QString::number(numero));
    e.fermer();
    e.ouvrir("SpecifiedTradeProduct");
    e.texte("Name", l.description);
    e.fermer();
    e.ouvrir("SpecifiedLineTradeAgreement");
    e.ouvrir("NetPriceProductTradePrice");
    e.montant("ChargeAmount", l.prixUnitaireHT);
    e.fermer();
    e.fermer();
    e.ouvrir("SpecifiedLineTradeDelivery");
    e.ouvrir("BilledQuantity");
    e.x.writeAttribute(QStringLiteral("unitCode"), CodeUnite(l.unite));
    e.x.writeCharacters(l.quantite.texte());
    e.fermer();
    e.fermer();
    e.ouvrir("SpecifiedLineTradeSettlement");
    e.ouvrir("ApplicableTradeTax");
    taxe(e, l.categorie, l.tauxTVA);
    e.fermer();
    e.ouvrir("SpecifiedTradeSettlementLineMonetarySummation");
    e.montant("LineTotalAmount", l.totalHT);
    e.fermer();
    e.fermer();
    e.fermer();
}

void notes(Ecrivain &e, const TFacture &f, const TTotauxFacture &t)
{
    // Subject codes of UNTDID 4451, as the French e-invoicing rules use them.
    e.note(QStringLiteral("Opération : ") + TexteCategorieOperation(f.operation), "REG");
    if (f.tvaSurDebits)
        e.note(QStringLiteral("Option pour le paiement de la taxe d'après les débits"), "REG");
    if (!f.motifExoneration.isEmpty())
        e.note(f.motifExoneration, "REG");
    for (const QString &m : f.mentions)
        e.note(m, "AAI");
    if (!f.numeroDevis.isEmpty())
        e.note(QStringLiteral("Devis n° ") + f.numeroDevis, "AAI");
    if (t.retenue != 0)
        e.note(QStringLiteral("Retenue de garantie de %1 % : %2 EUR, libérable le %3 ; net à payer à l'échéance : %4 EUR")
                   .arg(TexteDecimal(f.tauxRetenue, 2), TexteDecimal(t.retenue, 2),
                        f.liberationRetenue.toString(QStringLiteral("dd/MM/yyyy")), TexteDecimal(t.netApresRetenue, 2)),
               "AAI");
    if (f.type != TTypeFacture::Avoir) {
        e.note(QStringLiteral("Pénalités de retard : ") + f.paiement.tauxPenalites, "PMD");
        if (f.acheteur.professionnel)
            e.note(QStringLiteral("Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €"), "PMT");
        e.note(f.paiement.escompte ? QStringLiteral("Escompte pour paiement anticipé selon nos conditions")
                                   : QStringLiteral("Pas d'escompte pour paiement anticipé"),
               "AAB");
    }
}

void reglement(Ecrivain &e, const TFacture &f, const TTotauxFacture &t)
{
    e.ouvrir("ApplicableHeaderTradeSettlement");
    e.texte("InvoiceCurrencyCode", f.devise);
    if (!f.paiement.iban.isEmpty()) {
        e.ouvrir("SpecifiedTradeSettlementPaymentMeans");
        e.texte("TypeCode", QStringLiteral("58"));  // SEPA credit transfer
        e.ouvrir("PayeePartyCreditorFinancialAccount");
        e.texte("IBANID", QString(f.paiement.iban).remove(QLatin1Char(' ')));
        e.fermer();
        e.fermer();
    }
    for (const TVentilationTVA &v : t.ventilation) {
        e.ouvrir("ApplicableTradeTax");
        e.montant("CalculatedAmount", v.montant);
        e.texte("TypeCode", QStringLiteral("VAT"));
        if (MotifExonerationRequis(v.categorie))
            e.texte("ExemptionReason", v.motif);
        e.montant("BasisAmount", v.base);
        e.texte("CategoryCode", CodeCategorieTVA(v.categorie));
        // Services: VAT is due on payment (code 72) unless the seller opted for the debits (5).
        if (v.categorie == TCategorieTVA::Normale && f.operation != TCategorieOperation::LivraisonBiens)
            e.texte("DueDateTypeCode", f.tvaSurDebits ? QStringLiteral("5") : QStringLiteral("72"));
        if (v.categorie != TCategorieTVA::HorsChamp)
            e.texte("RateApplicablePercent", TexteDecimal(v.taux, 2));
        e.fermer();
    }
    if (f.debutTravaux.isValid() && f.finTravaux.isValid()) {
        e.ouvrir("BillingSpecifiedPeriod");
        e.date("StartDateTime", f.debutTravaux);
        e.date("EndDateTime", f.finTravaux);
        e.fermer();
    }
    for (const TDeduction &d : f.deductions) {
        e.ouvrir("SpecifiedTradeAllowanceCharge");
        e.ouvrir("ChargeIndicator");
        e.x.writeTextElement(nsUdt, QStringLiteral("Indicator"), d.supplement ? QStringLiteral("true") : QStringLiteral("false"));
        e.fermer();
        e.montant("ActualAmount", d.montantHT);
        e.texte("Reason", d.libelle);
        e.ouvrir("CategoryTradeTax");
        taxe(e, d.categorie, d.tauxTVA);
        e.fermer();
        e.fermer();
    }
    if (!f.paiement.conditions.trimmed().isEmpty() || f.paiement.echeance.isValid()) {
        e.ouvrir("SpecifiedTradePaymentTerms");
        e.texteSiPresent("Description", f.paiement.conditions);
        if (f.paiement.echeance.isValid())
            e.date("DueDateDateTime", f.paiement.echeance);
        e.fermer();
    }
    e.ouvrir("SpecifiedTradeSettlementHeaderMonetarySummation");
    e.montant("LineTotalAmount", t.totalLignes);
    if (t.totalSupplements != 0)
        e.montant("ChargeTotalAmount", t.totalSupplements);
    if (t.totalDeductions != 0)
        e.montant("AllowanceTotalAmount", t.totalDeductions);
    e.montant("TaxBasisTotalAmount", t.totalHT);
    e.montant("TaxTotalAmount", t.totalTVA, f.devise);
    e.montant("GrandTotalAmount", t.totalTTC);
    if (t.dejaPaye != 0)
        e.montant("TotalPrepaidAmount", t.dejaPaye);
    e.montant("DuePayableAmount", t.netAPayer);
    e.fermer();
    if (!f.factureOrigine.isEmpty()) {
        e.ouvrir("InvoiceReferencedDocument");
        e.texte("IssuerAssignedID", f.factureOrigine);
        if (f.dateFactureOrigine.isValid())
            e.date("FormattedIssueDateTime", f.dateFactureOrigine, true);
        e.fermer();
    }
    e.fermer();
}

} // namespace

QString CodeUnite(const QString &unite)
{
    const QString u = unite.trimmed().toLower();
    static const struct { const char *unite; const char *code; } codes[] = {
        {"m²", "MTK"}, {"m2", "MTK"}, {"m³", "MTQ"}, {"m3", "MTQ"}, {"m", "MTR"}, {"ml", "MTR"},
        {"h", "HUR"}, {"kg", "KGM"}, {"t", "TNE"}, {"l", "LTR"}, {"j", "DAY"}, {"u", "H87"}, {"pce", "H87"},
    };
    for (const auto &c : codes)
        if (u == QString::fromUtf8(c.unite))
            return QLatin1String(c.code);
    return QStringLiteral("C62");  // « one »: a lump sum, a set
}

QByteArray EcrireCii(const TFacture &f, const TTotauxFacture &t)
{
    QByteArray octets;
    Ecrivain e(&octets);
    QXmlStreamWriter &x = e.x;
    x.writeStartDocument();
    x.writeNamespace(nsRsm, QStringLiteral("rsm"));
    x.writeNamespace(nsQdt, QStringLiteral("qdt"));
    x.writeNamespace(nsRam, QStringLiteral("ram"));
    x.writeNamespace(nsUdt, QStringLiteral("udt"));
    x.writeStartElement(nsRsm, QStringLiteral("CrossIndustryInvoice"));

    x.writeStartElement(nsRsm, QStringLiteral("ExchangedDocumentContext"));
    e.ouvrir("GuidelineSpecifiedDocumentContextParameter");
    e.texte("ID", QLatin1String(ProfilEN16931));
    e.fermer();
    x.writeEndElement();

    x.writeStartElement(nsRsm, QStringLiteral("ExchangedDocument"));
    e.texte("ID", f.numero);
    e.texte("TypeCode", CodeTypeFacture(f.type));
    e.date("IssueDateTime", f.dateEmission);
    notes(e, f, t);
    x.writeEndElement();

    x.writeStartElement(nsRsm, QStringLiteral("SupplyChainTradeTransaction"));
    for (int i = 0; i < f.lignes.size(); ++i)
        ligne(e, i + 1, f.lignes.at(i));
    e.ouvrir("ApplicableHeaderTradeAgreement");
    e.texteSiPresent("BuyerReference", f.referenceAcheteur);
    partie(e, "SellerTradeParty", f.vendeur, true);
    partie(e, "BuyerTradeParty", f.acheteur, false);
    if (!f.numeroDevis.isEmpty()) {
        e.ouvrir("ContractReferencedDocument");
        e.texte("IssuerAssignedID", f.numeroDevis);
        e.fermer();
    }
    e.fermer();
    e.ouvrir("ApplicableHeaderTradeDelivery");
    if (!f.chantier.ville.isEmpty()) {
        e.ouvrir("ShipToTradeParty");
        e.texte("Name", f.acheteur.nom);
        adresse(e, f.chantier);
        e.fermer();
    }
    if (f.finTravaux.isValid()) {
        e.ouvrir("ActualDeliverySupplyChainEvent");
        e.date("OccurrenceDateTime", f.finTravaux);
        e.fermer();
    }
    e.fermer();
    reglement(e, f, t);
    x.writeEndElement();

    x.writeEndElement();
    x.writeEndDocument();
    return octets;
}
