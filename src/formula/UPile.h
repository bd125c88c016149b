#pragma once

#include "UOperateur.h"
#include "common/Erreurs.h"

#include <cstdint>
#include <vector>

// One token: a number, an operator or function, a bracket, a separator or a
// named value. Plain data: a named value refers to its name kept by the
// evaluator that read it (TExpression::NomConstante), so no token owns memory.
struct TNiveau
{
    double val = 0.0;
    TOpType Op = OpNull;
    TTypePile Typ = TypeNull;
    std::uint32_t DebutNom = 0; // offset of the NUL-ended name in the evaluator's name buffer
};

// Ordered list of tokens, used both as a token list and as a stack
// (index 0 is the bottom, the last element the top). The storage keeps its
// capacity when emptied, so an evaluator that is reused does not allocate.
class TPile
{
public:
    int count() const { return static_cast<int>(list.size()); }
    bool isEmpty() const { return list.empty(); }

    int Add(const TNiveau &niv) { list.push_back(niv); return count() - 1; }
    void Push(const TNiveau &niv) { list.push_back(niv); }
    // The index is clamped to 0..count; later elements move up one place.
    void Insert(const TNiveau &niv, int index);
    void Delete(int index);
    TNiveau Pop()
    {
        if (list.empty())
            throw ErreurListe();
        const TNiveau niv = list.back();
        list.pop_back();
        return niv;
    }
    const TNiveau &top() const
    {
        if (list.empty())
            throw ErreurListe();
        return list.back();
    }
    void clear() { list.clear(); }
    void reserve(int n) { list.reserve(static_cast<size_t>(n)); }

    const TNiveau &GetNiveau(int index) const { return list[verifie(index)]; }
    void SetNiveau(int index, const TNiveau &niv) { list[verifie(index)] = niv; }
    const TNiveau &operator[](int index) const { return GetNiveau(index); }
    TNiveau &modifiable(int index) { return list[verifie(index)]; }

    void swap(TPile &autre) noexcept { list.swap(autre.list); }

private:
    size_t verifie(int index) const
    {
        if (index < 0 || index >= count())
            throw ErreurListe();
        return static_cast<size_t>(index);
    }

    std::vector<TNiveau> list;
};
