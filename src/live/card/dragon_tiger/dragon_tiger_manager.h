/*
 * Declares a table with two card slots, a strip of past winners and a history panel. Server texts
 * enter through two handlers, and EndGame leads the other private steps of a closed round. The
 * winner property tells the view which area to mark.
 */
#pragma once

#include "live/common/card_slot.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// One card for the dragon and one for the tiger; the higher wins.
class DragonTigerManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(CardSlot, dragonCard, app)
    PIECE(CardSlot, tigerCard, app)
    PIECE(WinsStrip, strip, 16, game.areas)
    PIECE(WinsHistory, history, app.clock, {"0", "2", "1"})
    PROPERTY(int, winner, kNobody)  // The area whose emblem is up.

public:
    explicit DragonTigerManager(Services& services);

    void ClickedArea(int area) override;
    Q_INVOKABLE void ShowHistoryPrediction();

private:
    using Status = LiveStatus<>;
    // The values from kDragon on are board indexes and follow the order of the game's areas.
    // kNobody is -1 and must not be used as an index.
    enum Area { kNobody = -1, kDragon, kTiger, kTie };

    void OnDragonTiger_TimerResponse(const QString& text);
    void OnDragonTiger_statusResponse(const QString& text);

    // Reveal and HandleWinningState are plain steps that return at once; the routines can wait.
    Routine EndGame(Status closed);
    void Reveal(const Status& closed);
    void HandleWinningState(const QString& winning);
    Routine TurnCardsBack();
    Routine GetResult(GameData round, bool playerWon);
};
