#pragma once

#include "Erreurs.h"

#include <algorithm>
#include <memory>

// An ordered list that owns its items: removing an item destroys it.
// Every positional access checks the position and throws ErreurListe.
// The first few items live in the list itself: most lists are short (a minute's parameters
// and calculations), and a large project holds hundreds of thousands of them.
template<typename T>
class TListeObjets
{
public:
    TListeObjets() = default;
    TListeObjets(const TListeObjets &) = delete;
    TListeObjets &operator=(const TListeObjets &) = delete;
    TListeObjets(TListeObjets &&autre) noexcept { prendre(autre); }
    TListeObjets &operator=(TListeObjets &&autre) noexcept
    {
        if (this != &autre) {
            Clear();
            prendre(autre);
        }
        return *this;
    }
    ~TListeObjets() { Clear(); }

    int Count() const { return m_taille; }
    bool isEmpty() const { return m_taille == 0; }

    T *at(int index) const
    {
        verifier(index);
        return elements()[index].get();
    }
    T *operator[](int index) const { return at(index); }

    // Takes ownership; returns the item for convenience.
    T *Add(std::unique_ptr<T> item)
    {
        if (m_taille == m_capacite)
            agrandir();
        std::unique_ptr<T> &place = elements()[m_taille++];
        place = std::move(item);
        return place.get();
    }
    template<typename... Args>
    T *Emplace(Args &&...args)
    {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Inserting at Count() appends.
    T *Insert(int index, std::unique_ptr<T> item)
    {
        if (index < 0 || index > Count())
            throw ErreurListe();
        if (m_taille == m_capacite)
            agrandir();
        std::unique_ptr<T> *e = elements();
        std::move_backward(e + index, e + m_taille, e + m_taille + 1);
        ++m_taille;
        e[index] = std::move(item);
        return e[index].get();
    }

    void Delete(int index)
    {
        verifier(index);
        retirer(index);
    }

    // Removes the item without destroying it.
    std::unique_ptr<T> Extract(int index)
    {
        verifier(index);
        std::unique_ptr<T> item = std::move(elements()[index]);
        retirer(index);
        return item;
    }

    void Exchange(int a, int b)
    {
        verifier(a);
        verifier(b);
        std::swap(elements()[a], elements()[b]);
    }

    void Move(int from, int to)
    {
        verifier(from);
        verifier(to);
        std::unique_ptr<T> item = Extract(from);
        Insert(to, std::move(item));
    }

    int IndexOf(const T *item) const
    {
        for (int i = 0; i < m_taille; ++i)
            if (elements()[i].get() == item)
                return i;
        return -1;
    }

    // The items, first to last, and the room they took.
    void Clear()
    {
        std::unique_ptr<T> *e = elements();
        for (int i = 0; i < m_taille; ++i)
            e[i].reset();
        m_taille = 0;
        m_tas.reset();
        m_capacite = Locales;
    }

    // Range-for over raw pointers.
    class const_iterator
    {
    public:
        explicit const_iterator(const std::unique_ptr<T> *it) : m_it(it) {}
        T *operator*() const { return m_it->get(); }
        const_iterator &operator++() { ++m_it; return *this; }
        bool operator!=(const const_iterator &o) const { return m_it != o.m_it; }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }
    private:
        const std::unique_ptr<T> *m_it;
    };
    const_iterator begin() const { return const_iterator(elements()); }
    const_iterator end() const { return const_iterator(elements() + m_taille); }

private:
    static constexpr int Locales = 4;

    std::unique_ptr<T> *elements() { return m_tas ? m_tas.get() : m_locales; }
    const std::unique_ptr<T> *elements() const { return m_tas ? m_tas.get() : m_locales; }

    void verifier(int index) const
    {
        if (index < 0 || index >= Count())
            throw ErreurListe();
    }

    // Closes the gap at index; the item there, if any, is destroyed.
    void retirer(int index)
    {
        std::unique_ptr<T> *e = elements();
        std::move(e + index + 1, e + m_taille, e + index);
        e[--m_taille].reset();
    }

    void agrandir()
    {
        const int capacite = m_capacite * 2;
        auto tas = std::make_unique<std::unique_ptr<T>[]>(size_t(capacite));
        std::move(elements(), elements() + m_taille, tas.get());
        m_tas = std::move(tas);
        m_capacite = capacite;
    }

    void prendre(TListeObjets &autre) noexcept
    {
        if (autre.m_tas) {
            m_tas = std::move(autre.m_tas);
        } else {
            for (int i = 0; i < autre.m_taille; ++i)
                m_locales[i] = std::move(autre.m_locales[i]);
        }
        m_taille = autre.m_taille;
        m_capacite = autre.m_capacite;
        autre.m_taille = 0;
        autre.m_capacite = Locales;
    }

    std::unique_ptr<T> m_locales[Locales];
    std::unique_ptr<std::unique_ptr<T>[]> m_tas; // once the list outgrows its own room
    int m_taille = 0;
    int m_capacite = Locales;
};
