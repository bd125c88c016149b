#include "UArbres.h"

#include <QTreeWidget>

namespace {

void ajouterEnfants(QTreeWidgetItem *parent, const std::vector<TNoeudArbre> &noeuds)
{
    for (const TNoeudArbre &noeud : noeuds) {
        auto *item = new QTreeWidgetItem(parent, QStringList{noeud.Texte});
        DefinirTag(item, noeud.Tag);
        ajouterEnfants(item, noeud.Enfants);
    }
}

} // namespace

void RemplirArbre(QTreeWidget *arbre, const TArbre &donnees)
{
    arbre->setUpdatesEnabled(false);
    arbre->clear();
    QList<QTreeWidgetItem *> sommets;
    sommets.reserve(static_cast<qsizetype>(donnees.size()));
    for (const TNoeudArbre &noeud : donnees) {
        auto *item = new QTreeWidgetItem(QStringList{noeud.Texte});
        DefinirTag(item, noeud.Tag);
        ajouterEnfants(item, noeud.Enfants);
        sommets.append(item);
    }
    arbre->addTopLevelItems(sommets);
    arbre->expandAll();
    arbre->setUpdatesEnabled(true);
}

int TagItem(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void DefinirTag(QTreeWidgetItem *item, int tag)
{
    item->setData(0, Qt::UserRole, tag);
}
