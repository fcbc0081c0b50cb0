// RummyHand: the deal, and how the cards lie.
#include "core/card_code.h"
#include "rummy/hand/rummy_hand.h"

using namespace rummy;

namespace {

constexpr Seconds kBeforeDeal = 1.4s;
constexpr Seconds kAfterDeal = 1.2s;
// A hand of 13 and the drawn card. Holding this many means that a discard is due.
constexpr int kSlots = 14;

}  // namespace

void RummyHand::Deal(const QStringList& codes, const QString& joker) {
    ClearCards();
    Start(DealCards(codes, joker));
}

void RummyHand::Reset() {
    ClearCards();
    wildcard = "";
    wildcardrank_ = 0;
    anyoneDeclared_ = false;
    getcard_ = false;
    ShowOpenCard({});
    SetTurn(false);
}

void RummyHand::ClearCards() {
    StopAllRoutines();
    timeOut_.Stop();
    cards.Clear();
    arrangement_ = {};
    uplist_.clear();
    drawnCard_ = discardCard_ = finishdeskcard_ = std::nullopt;
    withheld_.reset();
    dealt = false;
    canplay = false;
    finished = false;
    isdeclared_ = false;
    CheckAfterEveryMove();
}

Routine RummyHand::DealCards(QStringList codes, QString joker) {
    co_await Wait(kBeforeDeal);
    dealt = true;
    Group known;
    for (const QString& code : codes) {
        // Codes without a face are skipped, and so are cards beyond the fourteenth.
        if (const QString face = CardFace(code); !face.isEmpty() && known.size() < kSlots) known << face;
    }

    // They are dealt into one row, which parts into its groups afterwards.
    std::vector<Arrangement::Ids> groups;
    // Holds the same ids as the groups, in the same order, so the later split changes a card's
    // group but not its slot.
    Arrangement::Ids row;
    for (const Group& suit : SplitCardsIntoGroups(known)) {
        groups.emplace_back();
        for (const QString& code : suit)
            row.push_back(groups.back().emplace_back(AddCard(code, ClosedDeck, false)));
    }
    arrangement_.Append(row);
    CheckAfterEveryMove();
    for (const int card : row) {
        if (style_.sounds) app.audio.PlayCardFlipSound();
        Put(card, InHand);
        co_await Wait(kPerCard);
    }

    wildcard = CardFace(joker);
    wildcardrank_ = GetCardRank(wildcard());
    arrangement_ = {};
    for (const Arrangement::Ids& group : groups) arrangement_.Append(group);
    CheckAfterEveryMove();
    Start(TurnFaceUp());
    co_await Wait(kAfterDeal);
    canplay = true;
    // The labels and glows depend on canplay, so they are worked out again.
    CheckAfterEveryMove();
}

Routine RummyHand::TurnFaceUp() {
    for (int i = 0; i < cards.count(); ++i) {
        cards.Update(i, [](CardRow& card) { card.faceUp = true; });
        co_await Wait(kPerCard);
    }
}

void RummyHand::InatntiateSingleCard(const QString& code, Place from) {
    const QString face = CardFace(code);
    if (face.isEmpty() || !canplay() || CardsHeld() >= kSlots) return;
    drawnCard_ = AddCard(face, from, true);
    arrangement_.Append({*drawnCard_});
    CheckAfterEveryMove();
    if (style_.sounds) app.audio.ButtonClick();
    Start(SlideIntoHand(*drawnCard_));
}

Routine RummyHand::SlideIntoHand(int card) {
    // The card spends a frame at the place it comes from, which gives the view a start for the
    // slide.
    co_await NextFrame();
    if (card != discardCard_ && card != finishdeskcard_) Put(card, InHand);
}

void RummyHand::ShowOpenCard(const QString& code) {
    latestOpenCard_ = code.isEmpty() ? "" : CardFace(code);
    // For a second after a tap on the closed deck the shown card stays as it is. The new one is
    // only remembered, and HoldOpenCard shows it at the end.
    if (placeholderclicked_.Running()) return;
    openCard = latestOpenCard_;
    CheckAfterEveryMove();
}

Routine RummyHand::HoldOpenCard() {
    co_await Wait(1s);
    openCard = latestOpenCard_;
    CheckAfterEveryMove();
}

int RummyHand::AddCard(const QString& code, Place place, bool faceUp) {
    // The count of ids goes on from deal to deal, so an id kept from an earlier deal matches no
    // new card.
    cards.Append({.cardId = ++lastId_, .code = code, .place = place, .faceUp = faceUp});
    return lastId_;
}

// Takes the id out of every place that may hold it, so that no role or selection points to a card
// that is gone.
void RummyHand::RemoveCard(int card) {
    arrangement_.Remove(card);
    std::erase(uplist_, card);
    for (std::optional<int>* role : {&drawnCard_, &discardCard_, &finishdeskcard_}) {
        if (*role == card) role->reset();
    }
    if (withheld_ && withheld_->card == card) withheld_.reset();
    if (const int row = RowOf(card); cards.Has(row)) cards.Remove(row);
}

int RummyHand::RowOf(int card) const {
    // A card that is not there yields the row count, one past the last row, which RemoveCard and
    // MayMove catch with cards.Has.
    return static_cast<int>(std::ranges::find(cards(), card, &CardRow::cardId) - cards().begin());
}

void RummyHand::Put(int card, Place place) {
    cards.Update(RowOf(card), [&](CardRow& row) { row.place = place; });
}

int RummyHand::CardsHeld() const {
    int held = 0;
    // A withheld card is out of the arrangement and so is not counted: while a finish card is
    // withheld, a hand of 14 counts 13.
    for (const Arrangement::Ids& group : arrangement_.Groups()) held += std::ssize(group);
    return held;
}

std::vector<Group> RummyHand::Groups() const {
    std::vector<Group> groups;
    for (const Arrangement::Ids& ids : arrangement_.Groups()) {
        groups.emplace_back();
        for (const int card : ids) groups.back() << CodeOf(card);
    }
    return groups;
}

// Derives slots, groups, labels, buttons and glows from the arrangement and the flags, so it has
// to run after each change to them.
void RummyHand::CheckAfterEveryMove() {
    int slot = 0;
    int group = 0;
    // The cards behind a withheld card keep their places.
    const auto withhold = [&] {
        // With a card withheld from slot 5, the cards before it take 0 to 4, it takes 5 itself,
        // and the next card gets 6.
        if (!withheld_ || slot != withheld_->slot) return;
        withheld_->group = std::min(withheld_->group, group);
        cards.Update(RowOf(withheld_->card), [&](CardRow& row) {
            row.slot = slot++;
            row.group = withheld_->group;
            row.covered = false;
        });
    };
    for (const Arrangement::Ids& ids : arrangement_.Groups()) {
        for (const int card : ids) {
            withhold();
            cards.Update(RowOf(card), [&](CardRow& row) {
                row.slot = slot++;
                row.group = group;
                row.covered = card != ids.back();
                row.joker = IsJoker(row.code, wildcardrank_);
                row.cardup = std::ranges::count(uplist_, card) > 0;
            });
        }
        ++group;
    }
    // The loop calls this only ahead of a card, so a withheld card at the very end of the row gets
    // its slot here.
    withhold();
    slotCount = slot;
    // A withheld card that was alone in the last group still needs that group: with groups 0 and 1
    // left and the card in 2, the count is 3.
    groupCount = withheld_ ? std::max(group, withheld_->group + 1) : group;
    ShowLabels();

    openCardIsWild =
        !wildcard().isEmpty() && !openCard().isEmpty() && GetCardRank(openCard()) == wildcardrank_;
    mustDiscard = CardsHeld() == kSlots;
    canDiscard = ischaal() && uplist_.size() == 1;
    if (uplist_.empty()) canGroup = false;

    const bool toMove = ischaal() && canplay() && !discarded_ && !isdeclared_;
    placeholderglow = toMove && !mustDiscard();
    discardglow = toMove;
    finishdeskglow = toMove && (mustDiscard() || style_.finishGlowsBeforeDraw);
}

void RummyHand::ShowLabels() {
    // Until play begins there are no groups, which empties the labels and puts out all three
    // ticks.
    const std::vector<Group> groups = canplay() ? Groups() : std::vector<Group>();
    const Evaluation hand = rummy::Evaluate(groups, wildcardrank_);
    std::vector<LabelRow> rows;
    for (const Group& group : groups) {
        // One row is added per group, so the number of rows so far is the index of the current
        // group.
        const Kind kind = hand.kinds[rows.size()];
        const Arrangement::Ids& ids = arrangement_.Groups()[rows.size()];
        // Reads the slots that CheckAfterEveryMove has just set, so it cannot run before them. The
        // width comes from slots, not from the number of cards: 3 to 5 gives 3, even if slot 4
        // belongs to a withheld card.
        const int first = cards[RowOf(ids.front())].slot;
        rows.push_back({LabelOf(kind, PointsOf(group, wildcardrank_), hand.isvaliddeclare()),
                        kind != Kind::Invalid, first, cards[RowOf(ids.back())].slot - first + 1});
    }
    labels.Assign(std::move(rows));
    puresequencetick = hand.Count(Kind::PureSequence) > 0;
    sequencetick = hand.Count(Kind::ImpureSequence) > 0;
    // Without the first test, an empty hand would count as having no invalid group.
    scoretick = !groups.empty() && hand.Count(Kind::Invalid) == 0;
}
