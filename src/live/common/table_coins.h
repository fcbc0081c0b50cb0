#pragma once

#include <QPointF>
#include <deque>
#include <functional>
#include <vector>

#include "core/controller.h"

// A point of the table, by the name of the item that the view has there and a position within it from 0 to 1.
// The names are "player", "online", "gather", "seat-N" and "area-N"; a game may add its own.
struct Spot {
    QString anchor;
    QPointF within{0.5, 0.5};

    static Spot Player() { return {"player"}; }
    static Spot Online() { return {"online"}; }
    static Spot Gather() { return {"gather"}; }
    static Spot Seat(int index) { return {QString("seat-%1").arg(index)}; }
    static Spot RandomSeat();
    static Spot AreaCentre(int index) { return {QString("area-%1").arg(index)}; }
    static Spot GetRandomPositionInCollider(int area) { return AreaCentre(area).Scattered(); }

    // Anywhere within the same item.
    Spot Scattered() const;
};

// The coins on the table and in the air. They are plain values moved in one pass a frame, and one item draws
// them all, so that hundreds cost little and none needs a pool.
class TableCoins : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    // One flight of a coin's way.
    struct Leg {
        Spot to;
        Seconds time;
        std::function<void()> arrived;
        std::function<Spot()> decide;  // For a later leg: gives `to` at the moment that the coin sets out.
    };

    struct Coin {
        int id = 0;
        int value = 0;
        Spot from;
        std::deque<Leg> way;  // Empty while it rests at `from`.
        Seconds since{};      // When it set out from, or came to rest at, `from`.
        bool leaving = false;
        bool fresh = true;    // Just thrown: drawn larger, until it has settled.
        double progress = 0;  // Along the first leg, eased.
        double size = 1;
        double angle = 0;
    };

    static constexpr int kMostCoinsToPlayer = 10;

    using Controller::Controller;

    const std::vector<Coin>& Coins() const { return coins_; }

    // Yields the coin's id.
    int Throw(int value, Spot from, int area);
    // Has a coin that lies or flies on the table fly on to `to`, where it leaves. A coin that is leaving
    // already goes its way.
    void TakeBack(int id, Spot to);
    void Clear();

    // Sends every coin off along the way that `plan` gives it. It leaves the table at the end of that way.
    void SendAway(const std::function<std::deque<Leg>()>& plan);

    // The usual end of a round: a third of the coins vanish, the others gather, cross to the winning area and
    // go on to the winners. `landed` runs for each coin that reaches one.
    void MoveAllCoinsIntoTop(int winningArea, bool playerWon, std::function<void()> landed = {}) {
        MoveAllCoinsIntoTop(Spot::Gather(), Spot::AreaCentre(winningArea), playerWon, std::move(landed));
    }
    void MoveAllCoinsIntoTop(const Spot& gather, const Spot& across, bool playerWon,
                             std::function<void()> landed = {});

    // The looser end of a round: all coins take the same way, each in its own time. `playerWon` is asked as
    // each one sets out for a winner.
    void CoinAnim(const Spot& gather, const Spot& across, std::function<bool()> playerWon);

Q_SIGNALS:
    void moved();

private:
    void Wake();
    Routine Fly();
    // Tells whether the coin is still on the move.
    bool Advance(Coin& coin, std::vector<std::function<void()>>& arrivals) const;

    std::vector<Coin> coins_;
    int lastId_ = 0;
    RoutineGroup flight_;
};
