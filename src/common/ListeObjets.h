#pragma once

#include "Erreurs.h"

#include <memory>
#include <vector>

// An ordered list that owns its items: removing an item destroys it.
// Every positional access checks the position and throws ErreurListe.
template<typename T>
class TListeObjets
{
public:
    TListeObjets() = default;
    TListeObjets(const TListeObjets &) = delete;
    TListeObjets &operator=(const TListeObjets &) = delete;
    TListeObjets(TListeObjets &&) noexcept = default;
    TListeObjets &operator=(TListeObjets &&) noexcept = default;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    T *at(int index) const
    {
        verifier(index);
        return m_items[static_cast<size_t>(index)].get();
    }
    T *operator[](int index) const { return at(index); }

    // Takes ownership; returns the item for convenience.
    T *Add(std::unique_ptr<T> item)
    {
        // Most lists are short (a minute's parameters and calculations): one allocation
        // for the first few items instead of one per doubling.
        if (m_items.capacity() == 0)
            m_items.reserve(4);
        m_items.push_back(std::move(item));
        return m_items.back().get();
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
        auto it = m_items.insert(m_items.begin() + index, std::move(item));
        return it->get();
    }

    void Delete(int index)
    {
        verifier(index);
        m_items.erase(m_items.begin() + index);
    }

    // Removes the item without destroying it.
    std::unique_ptr<T> Extract(int index)
    {
        verifier(index);
        std::unique_ptr<T> item = std::move(m_items[static_cast<size_t>(index)]);
        m_items.erase(m_items.begin() + index);
        return item;
    }

    void Exchange(int a, int b)
    {
        verifier(a);
        verifier(b);
        std::swap(m_items[static_cast<size_t>(a)], m_items[static_cast<size_t>(b)]);
    }

    void Move(int from, int to)
    {
        verifier(from);
        verifier(to);
        auto item = std::move(m_items[static_cast<size_t>(from)]);
        m_items.erase(m_items.begin() + from);
        m_items.insert(m_items.begin() + to, std::move(item));
    }

    int IndexOf(const T *item) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }

    // The items and the room they took.
    void Clear() { std::vector<std::unique_ptr<T>>().swap(m_items); }

    // Range-for over raw pointers.
    class const_iterator
    {
    public:
        using inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit const_iterator(inner it) : m_it(it) {}
        T *operator*() const { return m_it->get(); }
        const_iterator &operator++() { ++m_it; return *this; }
        bool operator!=(const const_iterator &o) const { return m_it != o.m_it; }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }
    private:
        inner m_it;
    };
    const_iterator begin() const { return const_iterator(m_items.begin()); }
    const_iterator end() const { return const_iterator(m_items.end()); }

private:
    void verifier(int index) const
    {
        if (index < 0 || index >= Count())
            throw ErreurListe();
    }

    std::vector<std::unique_ptr<T>> m_items;
};
