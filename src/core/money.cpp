/*
 * Reads amounts into whole paise, so that no floating point is involved, and writes them back in
 * full or short form. Both free functions go through Money::Parse and count an unreadable text as
 * zero.
 */
#include "core/money.h"

#include <cstdlib>

namespace {

// Sixteen nines: times 100 for paise this stays below 10^18, which fits 64 bits.
constexpr std::int64_t kMostRupees = 9'999'999'999'999'999;

bool IsSign(QChar c) {
    return c == '+' || c == '-';
}

bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Money> Money::Parse(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;

    const bool negative = text.front() == '-' || text.back() == '-';
    if (IsSign(text.front())) {
        text = text.sliced(1);
    } else if (IsSign(text.back())) {
        text.chop(1);
    }

    const qsizetype point = text.indexOf('.');
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || whole.startsWith(',')) return std::nullopt;

    std::int64_t rupees = 0;
    for (const QChar c : whole) {
        if (c == ',') continue;
        // Tested before the multiplication, so a seventeenth significant digit is refused before
        // anything can overflow.
        if (!IsDigit(c) || rupees > kMostRupees / 10) return std::nullopt;
        rupees = rupees * 10 + c.digitValue();
    }
    if (!std::ranges::all_of(fraction, IsDigit)) return std::nullopt;

    const auto decimal = [&](qsizetype place) {
        return std::int64_t{place < fraction.size() ? fraction[place].digitValue() : 0};
    };
    // "12.345" gives 1200 + 30 + 4 + 1 = 1235. The sign comes after rounding, so halves move away
    // from zero.
    const std::int64_t paise = rupees * 100 + decimal(0) * 10 + decimal(1) + (decimal(2) >= 5 ? 1 : 0);
    return Money(negative ? -paise : paise);
}

QString Money::ToText() const {
    const std::int64_t size = std::abs(paise_);
    // The sign is written apart, because -5 / 100 is 0 and would lose it: -5 paise gives "-0.05".
    return QString("%1%2.%3").arg(paise_ < 0 ? "-" : "").arg(size / 100).arg(size % 100, 2, 10, QChar('0'));
}

QString FormatMoney(QStringView text) {
    return Money::Parse(text).value_or(Money()).ToText();
}

QString FormatNumber(const QString& text) {
    const Money amount = Money::Parse(text).value_or(Money());
    // Unreadable texts count as zero, so they leave here unchanged, as do negative amounts.
    if (amount < Money::Rupees(1000)) return text;

    // Rounds to hundreds of rupees, 10,000 paise each: 1250 rupees gives 130,000 / 10,000 = 13,
    // shown as "1.3k".
    const std::int64_t hundreds = (amount.Paise() + 5000) / 10'000;
    const bool whole = amount >= Money::Rupees(10'000) && hundreds % 10 == 0;
    return whole ? QString("%1k").arg(hundreds / 10)
                 : QString("%1.%2k").arg(hundreds / 10).arg(hundreds % 10);
}
