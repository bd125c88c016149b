#include "edition/CommandeDocument.h"

#include "edition/Document.h"

TCommandeDocument::TCommandeDocument(const QString &texte, int portees)
    : QUndoCommand(texte), m_portees(portees)
{
}

void TCommandeDocument::redo()
{
    if (m_dejaFait) {
        m_dejaFait = false;
        return;
    }
    m_document->avantHistorique();
    faire(m_document->toisage());
    m_document->signaler(m_portees, m_changementMinute ? &*m_changementMinute : nullptr);
}

void TCommandeDocument::undo()
{
    m_document->avantHistorique();
    defaire(m_document->toisage());
    const std::optional<TChangementMinute> inverse =
        m_changementMinute ? std::optional(m_changementMinute->inverse()) : std::nullopt;
    m_document->signaler(m_portees, inverse ? &*inverse : nullptr);
}

TCommandeComposee::TCommandeComposee(const QString &texte, int portees)
    : TCommandeDocument(texte, portees)
{
}

void TCommandeComposee::ajouter(std::unique_ptr<TCommandeDocument> partie)
{
    ajouterPortees(partie->portees());
    m_parties.push_back(std::move(partie));
}

void TCommandeComposee::faireEtGarder(TToisage &doc, std::unique_ptr<TCommandeDocument> partie)
{
    partie->faire(doc);
    ajouter(std::move(partie));
}

void TCommandeComposee::defaireDepuis(TToisage &doc, size_t fin)
{
    while (fin > 0)
        m_parties[--fin]->defaire(doc);
}

void TCommandeComposee::faire(TToisage &doc)
{
    if (m_construction) {
        const Construction construction = std::move(m_construction);
        m_construction = nullptr;
        try {
            construction(*this, doc);
        } catch (...) {
            defaireDepuis(doc, m_parties.size());
            m_parties.clear();
            throw;
        }
        return;
    }
    size_t faites = 0;
    try {
        for (; faites < m_parties.size(); ++faites)
            m_parties[faites]->faire(doc);
    } catch (...) {
        defaireDepuis(doc, faites);
        throw;
    }
}

void TCommandeComposee::defaire(TToisage &doc)
{
    defaireDepuis(doc, m_parties.size());
}
