/*
 * Declares the controller of a table where cards go to two sides around a joker. Timer and status
 * texts come in through separate handlers, and timed routines carry the deal, the winner and the
 * clean-up. The history panel opens on the results of the last status kept.
 */
#pragma once

#include "live/common/card_row.h"
#include "live/common/card_slot.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// Cards go to Andar and Bahar in turn; the side that gets the joker's rank wins.
class AndarBaharManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(CardSlot, maincard, app)
    PIECE(CardDeal, deal, app)
    PIECE(WinsStrip, strip, 16, game.areas)
    PIECE(WinsHistory, history, app.clock, game.areas)

public:
    explicit AndarBaharManager(Services& services);

    void ClickedArea(int area) override;
    Q_INVOKABLE void ShowHistoryPrediction() { history.Open(lastStatus.last_winning); }

private:
    using Status = LiveStatus<>;

    void OnTimer(const QString& text);
    void OnStatus(const QString& text);
    void ShowJoker(const QString& code);

    // Deal and ShowWinner take their data by value, so each keeps its own copy while it waits.
    Routine Deal(Status closed);
    Routine ShowWinner(GameData round);
    Routine CleanUp();

    bool jokerShown_ = false;
};
