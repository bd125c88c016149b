#pragma once

#include <QtGlobal>
#include <compare>

// Fixed-point amount with exactly four decimals: the stored integer is the value times 10,000.
class Currency
{
public:
    static constexpr qint64 Echelle = 10000;

    constexpr Currency() = default;
    // From a double: rounded to the nearest ten-thousandth, ties to even.
    static Currency fromDouble(double value);
    static constexpr Currency fromRaw(qint64 raw) { Currency c; c.m_raw = raw; return c; }
    static constexpr Currency fromInt(qint64 units) { return fromRaw(units * Echelle); }

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Echelle; }

    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    Currency &operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency &operator-=(Currency o) { m_raw -= o.m_raw; return *this; }

    constexpr auto operator<=>(const Currency &) const = default;

private:
    qint64 m_raw = 0;
};

// Nearest integer, ties to even, of a double (the rounding used wherever a double becomes an integer).
qint64 ArrondiBanquier(double value);
