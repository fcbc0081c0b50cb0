/*
 * Names a three card hand by sorting the ranks and counting the different suits.
 */
#include "teenpatti/hand_label.h"

#include <QSet>

#include "engine/task.h"

namespace teenpatti {
namespace {

constexpr int kAce = 14;

int GetCardValue(const QString& code) {
    static const QStringList ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    // The first two letters are the suit, the rest is the rank: "10" has index 8 and gives 10, "a"
    // has index 12 and gives 14.
    const qsizetype index = ranks.indexOf(code.mid(2));
    if (index < 0) throw Failure("Invalid card rank: " + code.mid(2));
    return static_cast<int>(index) + 2;
}

}  // namespace

QString EvaluateMyThreeCard(const QStringList& cards) {
    std::array<int, 3> values{};
    QSet<QString> suits;
    for (int i = 0; int& value : values) {
        const QString code = cards.value(i++).toLower().remove('_');
        value = GetCardValue(code);
        suits << code.left(2);
    }
    std::ranges::sort(values);
    const auto [low, mid, high] = values;
    // The ace is high, yet ace, 2, 3 sorts to 2, 3, 14 and counts as a sequence too.
    const bool inSequence = mid == low + 1 && (high == mid + 1 || (low == 2 && high == kAce));
    const bool color = suits.size() == 1;

    if (low == high) return "SET";
    if (inSequence) return color ? "PURE SEQUENCE" : "SEQUENCE";
    if (color) return "COLOR";
    return low == mid || mid == high ? "PAIR" : "HIGH CARD";
}

}  // namespace teenpatti
