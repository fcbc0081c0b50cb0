#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// An exact number of paise.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money Rupees(std::int64_t rupees) { return Money(rupees * 100); }

    // Takes blanks around the number, a sign before or after it, commas and one point; no exponent. Further
    // decimals are rounded half away from zero.
    static std::optional<Money> Parse(QStringView text);

    constexpr std::int64_t Paise() const { return paise_; }
    // With two decimals and no separators: 1234.50.
    QString ToText() const;

    constexpr auto operator<=>(const Money&) const = default;

private:
    explicit constexpr Money(std::int64_t paise) : paise_(paise) {}

    std::int64_t paise_ = 0;
};

// The text with two decimals, or "0.00" if it is no number.
QString FormatMoney(QStringView text);

// The short form of an amount: 999, 1.0k, 2.5k, 10k, 12.5k. A text that is no number stays as it is.
QString FormatNumber(const QString& text);
