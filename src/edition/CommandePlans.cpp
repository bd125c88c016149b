#include "edition/CommandePlans.h"

#include "edition/Document.h"

void TPlansDocument::remplacer(TPlansProjet plans)
{
    m_plans = std::move(plans);
    m_reference = m_plans;
}

void TPlansDocument::corriger(const std::function<void(TPlansProjet &)> &correction)
{
    correction(m_plans);
    correction(m_reference);
}

std::unique_ptr<TCommandeDocument> TPlansDocument::commande(const QString &texte)
{
    if (m_plans == m_reference)
        return nullptr;
    auto c = std::make_unique<TCommandePlans>(texte, this, m_reference, m_plans);
    m_reference = m_plans;
    return c;
}

bool TPlansDocument::valider(TDocument &document, const QString &texte)
{
    auto c = commande(texte);
    if (!c)
        return false;
    document.executer(std::move(c));
    return true;
}

void TPlansDocument::appliquer(const TPlansProjet &plans)
{
    m_plans = plans;
    m_reference = plans;
    emit plansRemplaces();
}

TCommandePlans::TCommandePlans(const QString &texte, TPlansDocument *plans, TPlansProjet avant, TPlansProjet apres)
    : TCommandeDocument(texte, 0), m_plans(plans), m_avant(std::move(avant)), m_apres(std::move(apres))
{
}

void TCommandePlans::faire(TToisage &)
{
    if (m_premiere) {
        m_premiere = false;
        return;
    }
    if (m_plans)
        m_plans->appliquer(m_apres);
}

void TCommandePlans::defaire(TToisage &)
{
    if (m_plans)
        m_plans->appliquer(m_avant);
}
