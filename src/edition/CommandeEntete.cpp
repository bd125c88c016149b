#include "edition/CommandeEntete.h"

#include "document/ClassesToisage.h"

#include <algorithm>
#include <iterator>

namespace {

// The header's texts by their accessors. The file reader and the setters both trim, so
// putting a value back through its setter gives exactly the value read.
struct ChampTexte
{
    const QString &(TToisage::*lire)() const;
    void (TToisage::*ecrire)(const QString &);
};

const ChampTexte champsTexte[] = {
    {&TToisage::TitreClient, &TToisage::setTitreClient},
    {&TToisage::NomClient, &TToisage::setNomClient},
    {&TToisage::Adr1Client, &TToisage::setAdr1Client},
    {&TToisage::Adr2Client, &TToisage::setAdr2Client},
    {&TToisage::Adr3Client, &TToisage::setAdr3Client},
    {&TToisage::CodPostClient, &TToisage::setCodPostClient},
    {&TToisage::VilleClient, &TToisage::setVilleClient},
    {&TToisage::TelFixeClient, &TToisage::setTelFixeClient},
    {&TToisage::GsmClient, &TToisage::setGsmClient},
    {&TToisage::MailClient, &TToisage::setMailClient},
    {&TToisage::NatureProjet, &TToisage::setNatureProjet},
    {&TToisage::Adr1Projet, &TToisage::setAdr1Projet},
    {&TToisage::Adr2Projet, &TToisage::setAdr2Projet},
    {&TToisage::Adr3Projet, &TToisage::setAdr3Projet},
    {&TToisage::CodPostProjet, &TToisage::setCodPostProjet},
    {&TToisage::VilleProjet, &TToisage::setVilleProjet},
    {&TToisage::TitreImpression, &TToisage::setTitreImpression},
    {&TToisage::NomEntreprise, &TToisage::setNomEntreprise},
    {&TToisage::AdresseEntreprise, &TToisage::setAdresseEntreprise},
    {&TToisage::ComplAdrEntreprise, &TToisage::setComplAdrEntreprise},
    {&TToisage::CodePostalEntreprise, &TToisage::setCodePostalEntreprise},
    {&TToisage::VilleEntreprise, &TToisage::setVilleEntreprise},
    {&TToisage::MailEntreprise, &TToisage::setMailEntreprise},
    {&TToisage::Activite1Entreprise, &TToisage::setActivite1Entreprise},
    {&TToisage::Activite2Entreprise, &TToisage::setActivite2Entreprise},
    {&TToisage::SiretEntreprise, &TToisage::setSiretEntreprise},
    {&TToisage::TelFixeEntreprise, &TToisage::setTelFixeEntreprise},
    {&TToisage::PortableEntreprise, &TToisage::setPortableEntreprise},
};

} // namespace

TEnteteProjet TEnteteProjet::lire(const TToisage &doc)
{
    TEnteteProjet e;
    for (const ChampTexte &champ : champsTexte)
        e.textes.push_back((doc.*champ.lire)());
    for (int i = 0; i < NombreChampsDevis; ++i)
        e.textes.push_back(doc.ChampDevis(ChampDevisDeIndex(i)));
    e.date = doc.DateProjet();
    e.tva = doc.TvaProjet();
    e.pourcent = doc.PourcentProjet();
    e.informations = doc.TexteInfo();
    e.blocNote = doc.TexteBlocNote();
    return e;
}

void TEnteteProjet::appliquer(TToisage &doc) const
{
    const bool modifie = doc.IsModified();
    const size_t n = std::min(std::size(champsTexte), textes.size());
    for (size_t i = 0; i < n; ++i)
        (doc.*champsTexte[i].ecrire)(textes[i]);
    for (size_t i = n; i < textes.size() && i < n + NombreChampsDevis; ++i)
        doc.setChampDevis(ChampDevisDeIndex(static_cast<int>(i - n)), textes[i]);
    doc.setDateProjet(date);
    doc.setTvaProjet(tva);
    doc.setPourcentProjet(pourcent);
    doc.MajInformations(informations);
    doc.MajBlocNote(blocNote);
    doc.setIsModified(modifie);
}

TCommandeEntete::TCommandeEntete(const QString &texte, TEnteteProjet avant, TEnteteProjet apres, int fusion)
    : TCommandeDocument(texte, Portee::Entete), m_avant(std::move(avant)), m_apres(std::move(apres)),
      m_fusion(fusion)
{
}

bool TCommandeEntete::mergeWith(const QUndoCommand *autre)
{
    const auto *suivante = static_cast<const TCommandeEntete *>(autre);
    m_apres = suivante->m_apres;
    // Stepped back to where it started: nothing left to undo.
    setObsolete(m_apres == m_avant);
    return true;
}
