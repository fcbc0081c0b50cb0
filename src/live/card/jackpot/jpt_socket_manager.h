#pragma once

#include "live/common/card_row.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// Jackpot Teen Patti: three cards, with bets on the class of the hand. It has no crowd and no coins.
class JPTSocketManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(CardRow, hand, app, 3)
    PIECE(WinsStrip, strip, 10, game.areas)

public:
    explicit JPTSocketManager(Services& services);

    void ClickedArea(int area) override;

Q_SIGNALS:
    // A press that passed the checks.
    void placebetanim(int area);

private:
    void On_jack_pot_timerResponse(const QString& text);
    void OnJackpot_TeenPatti_statusResponse(const QString& text);

    void ApplyReply(const Bet& bet, const JsonResponse& reply) override;
    Routine gameover(GameData round, std::vector<GameCard> cards);
};
