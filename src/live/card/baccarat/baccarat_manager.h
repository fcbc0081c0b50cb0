/*
 * Declares a baccarat table with a row of six cards and the round data that it adds to the common
 * fields. The handlers receive server texts; the routines play out a closed round over time on
 * their own copies.
 */
#pragma once

#include "live/common/card_row.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// A pair has won when its field reads as the number 1; empty or other text counts as no pair.
struct BacGameData : GameData {
    QString player_pair;
    QString banker_pair;
};
// A new field must be listed here too, or code that walks the described members will not see it.
BOOST_DESCRIBE_STRUCT(BacGameData, (GameData), (player_pair, banker_pair))

// The player's hand against the banker's. Their cards come in turn, the player's first.
class BaccaratManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(CardRow, main_cards, app, 6)
    PIECE(WinsStrip, strip, 16, {"0", "1", "2"})
    PIECE(WinsHistory, history, app.clock, {"0", "1"})

public:
    explicit BaccaratManager(Services& services);

    void ClickedArea(int area) override;
    Q_INVOKABLE void ShowHistoryPrediction() { history.Open(lastStatus.last_winning); }

private:
    using Status = LiveStatus<BacGameData>;

    void OnBaccarat_timerResponse(const QString& text);
    void OnBaccarat_statusResponse(const QString& text);

    Routine gameover(Status closed);
    Routine GetResult(GameData round);
};
