#include "common/BlocsObjets.h"

void *TEnBloc::operator new(std::size_t taille)
{
    auto *p = static_cast<char *>(::operator new(taille + Entete));
    *reinterpret_cast<TBlocObjets **>(p) = nullptr;
    return p + Entete;
}

void TEnBloc::operator delete(void *p) noexcept
{
    if (!p)
        return;
    char *debut = static_cast<char *>(p) - Entete;
    if (TBlocObjets *bloc = *reinterpret_cast<TBlocObjets **>(debut))
        bloc->Rendre(1);
    else
        ::operator delete(debut);
}
