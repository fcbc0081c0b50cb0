#pragma once

#include <QStringList>
#include <vector>

// How a hand is judged on the phone; the server has the last word. Cards are lower-case codes, and `wild` is
// the rank of the game's wild card.
namespace rummy {

using Group = QStringList;

enum class Kind { Invalid, PureSequence, ImpureSequence, Set };

// Ace 1 to king 13; 0 for a printed joker.
int GetCardRank(const QString& code);
bool IsPrintedJoker(const QString& code);
bool IsJoker(const QString& code, int wild);

Kind KindOf(const Group& cards, int wild);
int PointsOf(const Group& cards, int wild);

struct Evaluation {
    std::vector<Kind> kinds;
    int numofmatchcards = 0;

    int Count(Kind kind) const { return static_cast<int>(std::ranges::count(kinds, kind)); }
    // Two sequences, of which one is pure.
    bool isvaliddeclare() const;
    bool AllMatched() const { return numofmatchcards == 13 || numofmatchcards == 14; }
};

Evaluation Evaluate(const std::vector<Group>& groups, int wild);

// A valid group loses its points once the hand has its sequences.
QString LabelOf(Kind kind, int points, bool handIsValid);

// One group a suit, each in rank order, and then the printed jokers.
std::vector<Group> SplitCardsIntoGroups(Group cards);

// The hand as the `json` member of a move carries it.
QString EncodeHand(const std::vector<Group>& groups, int wild);

}  // namespace rummy
