#pragma once

#include "document/ArbreToisage.h"

class QTreeWidget;
class QTreeWidgetItem;

// A document tree (plain data) shown in a tree widget. The item's tag is kept in
// column 0 under Qt::UserRole; both tabs read it with TagItem.
void RemplirArbre(QTreeWidget *arbre, const TArbre &donnees);
int TagItem(const QTreeWidgetItem *item);
void DefinirTag(QTreeWidgetItem *item, int tag);
