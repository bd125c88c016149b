#pragma once

#include "UOperateur.h"

#include <QString>

#include <vector>

// One token: a number, an operator or function, a bracket, a separator or a named value.
struct TNiveau
{
    double val = 0.0;
    TOpType Op = OpNull;
    TTypePile Typ = TypeNull;
    QString ConstName;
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
    void Push(TNiveau &&niv) { list.push_back(std::move(niv)); }
    // The index is clamped to 0..count; later elements move up one place.
    void Insert(const TNiveau &niv, int index);
    void Delete(int index);
    TNiveau Pop();
    const TNiveau &top() const;
    void clear() { list.clear(); }
    void reserve(int n) { list.reserve(static_cast<size_t>(n)); }

    const TNiveau &GetNiveau(int index) const;
    void SetNiveau(int index, const TNiveau &niv);
    const TNiveau &operator[](int index) const { return GetNiveau(index); }
    TNiveau &modifiable(int index);

    void swap(TPile &autre) noexcept { list.swap(autre.list); }

private:
    std::vector<TNiveau> list;
};
