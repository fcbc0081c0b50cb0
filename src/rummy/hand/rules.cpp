/*
 * Judges a rummy hand from its card codes and encodes it for the server. KindOf sorts one group
 * into a kind, and Evaluate does so for each group, keeping the kinds in group order so that
 * EncodeHand can pair them by index. A code is two letters of suit and then the rank, in lower
 * case, and `wild` is a rank as GetCardRank numbers it. No state is kept between calls.
 */
#include "rummy/hand/rules.h"

#include <QSet>

#include "engine/json.h"

namespace rummy {
namespace {

constexpr int kAce = 1;
constexpr int kHighAce = 14;
constexpr int kSmallestGroup = 3;

struct finalcarddata {
    QString card_group;
    std::vector<QString> cards;
};
BOOST_DESCRIBE_STRUCT(finalcarddata, (), (card_group, cards))

QString GetCardSuit(const QString& code) {
    return code.left(2);
}

qsizetype CountDistinct(const Group& cards, auto of) {
    QSet<decltype(of(QString()))> seen;
    for (const QString& card : cards) seen.insert(of(card));
    return seen.size();
}

// Whether the cards, which are not none, lie in one run of a suit when that many jokers fill its gaps.
bool FormsRun(const Group& cards, qsizetype jokers) {
    if (CountDistinct(cards, GetCardSuit) != 1 || CountDistinct(cards, GetCardRank) != cards.size())
        return false;
    // The ace is tried low and then high, never as both: queen, king, ace fits as 12 to 14, but
    // king, ace, 2 leaves 10 gaps either way.
    return std::ranges::any_of(std::array{kAce, kHighAce}, [&](int ace) {
        std::vector<int> ranks;
        for (const QString& card : cards)
            ranks.push_back(GetCardRank(card) == kAce ? ace : GetCardRank(card));
        const auto [low, high] = std::ranges::minmax(ranks);
        // The span less the cards held is the number of gaps: 5, 6 and 9 span 5 places and need 2
        // jokers. Spare jokers do no harm.
        return high - low + 1 - cards.size() <= jokers;
    });
}

// A set counts only in a hand that could be declared, while a sequence needs just one pure
// sequence in the hand, which may be itself.
const char* GroupCode(Kind kind, const Evaluation& hand) {
    if (kind == Kind::Set) return hand.isvaliddeclare() ? "6" : "0";
    return kind != Kind::Invalid && hand.Count(Kind::PureSequence) > 0 ? "5" : "0";
}

}  // namespace

int GetCardRank(const QString& code) {
    static const QStringList ranks{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
    // An unlisted rank has index -1 and so comes out as 0, as does an upper-case "RPK".
    // Underscores go first, so "rp10_" gives 10.
    return static_cast<int>(ranks.indexOf(QString(code).remove('_').mid(2))) + 1;
}

bool IsPrintedJoker(const QString& code) {
    return code == "jkr1" || code == "jkr2";
}

bool IsJoker(const QString& code, int wild) {
    return IsPrintedJoker(code) || GetCardRank(code) == wild;
}

Kind KindOf(const Group& cards, int wild) {
    Group naturals = cards;
    const qsizetype jokers = naturals.removeIf([&](const QString& card) { return IsJoker(card, wild); });
    // Past this line `naturals` holds at least one card, as FormsRun requires.
    if (cards.size() < kSmallestGroup || naturals.isEmpty()) return Kind::Invalid;

    // A card of the wild rank that stands in its own place keeps a sequence pure.
    if (FormsRun(cards, 0)) return Kind::PureSequence;
    // This comes before the set, so one natural card with two jokers is an impure sequence.
    if (FormsRun(naturals, jokers)) return Kind::ImpureSequence;
    const bool isSet = jokers <= 1 && CountDistinct(naturals, GetCardRank) == 1 &&
                       CountDistinct(naturals, GetCardSuit) == naturals.size();
    return isSet ? Kind::Set : Kind::Invalid;
}

int PointsOf(const Group& cards, int wild) {
    int points = 0;
    for (const QString& card : cards) {
        const int rank = GetCardRank(card);
        // With 4 as the wild rank, ace, 4, 7 and king make 10 + 0 + 7 + 10 = 27.
        if (!IsJoker(card, wild)) points += rank == kAce ? 10 : std::min(rank, 10);
    }
    return points;
}

bool Evaluation::isvaliddeclare() const {
    const int pure = Count(Kind::PureSequence);
    return pure > 0 && pure + Count(Kind::ImpureSequence) > 1;
}

Evaluation Evaluate(const std::vector<Group>& groups, int wild) {
    Evaluation hand;
    for (const Group& group : groups) {
        if (hand.kinds.emplace_back(KindOf(group, wild)) != Kind::Invalid)
            hand.numofmatchcards += group.size();
    }
    return hand;
}

QString LabelOf(Kind kind, int points, bool handIsValid) {
    if (kind == Kind::Invalid) return QString("Invalid (%1)").arg(points);
    const QString name = kind == Kind::Set            ? "Set"
                         : kind == Kind::PureSequence ? "Pure Sequence"
                                                      : "Impure Sequence";
    return handIsValid ? name : QString("%1(%2)").arg(name).arg(points);
}

std::vector<Group> SplitCardsIntoGroups(Group cards) {
    static const QStringList suits{"rp", "bl", "rs", "bp", "jk"};
    // Sorting before the split puts each group in rank order, the ace first; equal ranks keep the
    // order they came in.
    std::ranges::stable_sort(cards, {}, GetCardRank);
    std::vector<Group> groups;
    for (const QString& suit : suits) {
        Group group = cards;
        group.removeIf([&](const QString& card) { return GetCardSuit(card) != suit; });
        if (!group.isEmpty()) groups.push_back(group);
    }
    return groups;
}

QString EncodeHand(const std::vector<Group>& groups, int wild) {
    const Evaluation hand = Evaluate(groups, wild);
    std::vector<finalcarddata> encoded;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        finalcarddata& group = encoded.emplace_back(finalcarddata{GroupCode(hand.kinds[i], hand)});
        for (const QString& card : groups[i]) group.cards.push_back(card.toUpper());
    }
    return ToText(JsonValue::Write(encoded));
}

}  // namespace rummy
