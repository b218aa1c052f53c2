#pragma once

#include <QtGlobal>

#include <compare>

// An amount of money in minor units (hundredths unless told otherwise), so that sums are
// counted exactly and every figure of the same expenses adds up to the same cents.
class Cents {
public:
    constexpr Cents() = default;
    constexpr explicit Cents(qint64 minorUnits) : m_minorUnits(minorUnits) {}

    // `amount` in units of 10^-decimals, rounded by MoneyRounding; nothing for an amount
    // that is not finite.
    static Cents of(double amount, int decimals = 2);

    constexpr qint64 minorUnits() const { return m_minorUnits; }
    // Back in whole units, as a double (the nearest one to the exact amount).
    double amount(int decimals = 2) const;

    constexpr Cents &operator+=(Cents other)
    {
        m_minorUnits += other.m_minorUnits;
        return *this;
    }
    constexpr Cents &operator-=(Cents other)
    {
        m_minorUnits -= other.m_minorUnits;
        return *this;
    }
    friend constexpr Cents operator+(Cents a, Cents b) { return a += b; }
    friend constexpr Cents operator-(Cents a, Cents b) { return a -= b; }
    friend constexpr Cents operator-(Cents a) { return Cents(-a.m_minorUnits); }
    friend constexpr auto operator<=>(Cents, Cents) = default;

private:
    qint64 m_minorUnits = 0;
};
