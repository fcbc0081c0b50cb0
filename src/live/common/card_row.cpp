/*
 * Shows the server's cards in two ways: a fixed row that turns as one, and a deal that sends them
 * out singly. Both keep a place with each card, so a card without a picture never shifts its
 * neighbours.
 */
#include "live/common/card_row.h"

#include "core/card_code.h"

namespace {

constexpr Seconds kDealTime = 200ms;

}  // namespace

CardRow::CardRow(Services& services, int places) : Controller(services) {
    for (int place = 0; place < places; ++place) cards.Append({.place = place});
}

void CardRow::TurnUp(const std::vector<GameCard>& dealt, Seconds time) {
    cards.UpdateAll([&](TableCard& card) {
        // Only the picture changes here; rows are neither added nor removed, so a list shorter
        // than the row is padded with empty pictures.
        card.picture = card.place < std::ssize(dealt) ? CardFace(dealt[card.place].card) : "";
    });
    flip_.Restart(AnimateFlipCard(180, time));
}

Routine CardRow::AnimateFlipCard(double angle, Seconds time) {
    app.audio.PlayCardFlipSound();
    co_await Tween(turn, angle, time, Ease::Linear);
}

Task<bool> CardDeal::MoveAllCards(std::vector<GameCard> dealt) {
    cards.Clear();
    for (int place = 0; place < std::ssize(dealt); ++place) {
        const QString picture = CardFace(dealt[place].card);
        // Skipping leaves a gap: if the second of three cards has no picture, the rows get places
        // 0 and 2.
        if (picture.isEmpty()) continue;
        cards.Append({picture, place});
        travelled = 0;
        app.audio.PlayCardFlipSound();
        // A tween ends on a frame, which over a long deal would add up to seconds.
        travel_.Restart(Tween(travelled, 1, kDealTime));
        co_await Wait(kDealTime);
    }
    co_return cards.count() > 0;
}
