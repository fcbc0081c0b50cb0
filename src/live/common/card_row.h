#pragma once

#include "core/controller.h"
#include "live/common/live_records.h"

struct TableCard {
    QString picture;  // Empty for a card that stays face down.
    int place = 0;    // Its position in the server's list.
};
BOOST_DESCRIBE_STRUCT(TableCard, (), (picture, place))

// Cards that lie in their places and are turned over together.
class CardRow : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(TableCard, cards)
    PROPERTY(double, turn)  // 0 face down, 180 face up.

public:
    CardRow(Services& services, int places);

    // A place whose card is missing or has no picture stays face down.
    void TurnUp(const std::vector<GameCard>& dealt, Seconds time);
    void TurnDown(Seconds time) { flip_.Restart(AnimateFlipCard(0, time)); }

private:
    Routine AnimateFlipCard(double angle, Seconds time);

    RoutineGroup flip_;
};

// Cards that travel from the pack to their places, one after another.
class CardDeal : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(TableCard, cards)
    PROPERTY(double, travelled)  // By the last card, from 0 to 1.

public:
    using Controller::Controller;

    // A card without a picture is left out, and its place stays empty. Yields whether any card was dealt.
    Task<bool> MoveAllCards(std::vector<GameCard> dealt);

private:
    RoutineGroup travel_;
};
