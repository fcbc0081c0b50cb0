#pragma once

#include "live/common/lamp_chase.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// A live table with eight areas and a lamp for each. Its bets are alike; its show is the game's own.
class RingTable : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(LampChase, lamps, app.clock)
    PIECE(WinsStrip, strip, 0, {})

public:
    void ClickedArea(int area) override;

protected:
    using Status = LiveStatus<>;

    RingTable(Services& services, const LiveGame& facts, int stripCells);

    // The view names its lamps "lamp-N".
    static Spot LampSpot(int index) { return {QString("lamp-%1").arg(index)}; }

    // Follows a status event, and yields the status if it is the one that ends its round.
    std::optional<Status> Follow(const QString& text, const Crowd::CoinText& coinText);
    // Clears what is left of the round and asks for the next.
    void FinishRound();

private:
    bool showrecord_ = false;  // The strip has been drawn for this round.
};
