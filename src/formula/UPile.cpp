#include "UPile.h"

#include "common/Erreurs.h"

#include <algorithm>

void TPile::Insert(const TNiveau &niv, int index)
{
    index = std::clamp(index, 0, count());
    list.insert(list.begin() + index, niv);
}

void TPile::Delete(int index)
{
    if (index < 0 || index >= count())
        throw ErreurListe();
    list.erase(list.begin() + index);
}

TNiveau TPile::Pop()
{
    if (list.empty())
        throw ErreurListe();
    TNiveau niv = std::move(list.back());
    list.pop_back();
    return niv;
}

const TNiveau &TPile::top() const
{
    if (list.empty())
        throw ErreurListe();
    return list.back();
}

const TNiveau &TPile::GetNiveau(int index) const
{
    if (index < 0 || index >= count())
        throw ErreurListe();
    return list[static_cast<size_t>(index)];
}

TNiveau &TPile::modifiable(int index)
{
    if (index < 0 || index >= count())
        throw ErreurListe();
    return list[static_cast<size_t>(index)];
}

void TPile::SetNiveau(int index, const TNiveau &niv)
{
    modifiable(index) = niv;
}
