#pragma once

#include "live/common/card_row.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

struct RBGameData : GameData {
    QString winning_rule;
};
BOOST_DESCRIBE_STRUCT(RBGameData, (GameData), (winning_rule))

// Red & Black: three cards, with bets on their colour and on the hand that they make.
class RBManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(CardRow, hand, app, 3)
    PIECE(WinsStrip, strip, 16, {"1", "2"})

public:
    explicit RBManager(Services& services);

    void ClickedArea(int area) override;

private:
    using Status = LiveStatus<RBGameData>;

    void OnRed_Black_timerResponse(const QString& text);
    void OnRed_Black_statusResponse(const QString& text);

    Routine gameover(Status closed);
    Routine GetResult(RBGameData round);
};
