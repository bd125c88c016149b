/*
 * Inserts a token at a clamped position and removes one at a checked index.
 */
#include "UPile.h"

#include <algorithm>

void TPile::Insert(const TNiveau &niv, int index)
{
    index = std::clamp(index, 0, count());
    list.insert(list.begin() + index, niv);
}

void TPile::Delete(int index)
{
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(verifie(index)));
}
