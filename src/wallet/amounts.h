#pragma once

#include <QString>
#include <cmath>
#include <optional>

#include "engine/json.h"

namespace wallet {

inline std::optional<int> WholeNumber(const QString& text) {
    bool readable = false;
    const int number = text.toInt(&readable);
    return readable ? std::optional(number) : std::nullopt;
}

inline std::optional<double> Number(const QString& text) {
    bool readable = false;
    const double number = text.toDouble(&readable);
    return readable && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// `rate` is the stored rupees per dollar. Nothing while that is missing or zero.
inline std::optional<double> InDollars(double rupees, const QString& rate) {
    const double perDollar = Number(rate).value_or(0);
    return perDollar > 0 ? std::optional(rupees / perDollar) : std::nullopt;
}

// Up to seven significant digits, without trailing zeros or an exponent.
inline QString SevenDigits(double number) {
    return ShortestDecimal(QString::number(number, 'g', 7).toDouble());
}

}  // namespace wallet
