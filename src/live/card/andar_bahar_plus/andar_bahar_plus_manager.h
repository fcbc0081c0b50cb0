#pragma once

#include "live/card/andar_bahar_plus/cards_animate.h"
#include "live/card/andar_bahar_plus/timer_fill_controller.h"
#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// Each of the five results is the code of an area.
struct ABPGameData : GameData {
    QString winning_red_black;
    QString winning_shape;
    QString winning_ak;
    QString winning_up_down;
};
BOOST_DESCRIBE_STRUCT(ABPGameData, (GameData),
                      (winning_red_black, winning_shape, winning_ak, winning_up_down))

// Andar Bahar with side bets on the last card. It checks no stake: the server takes or refuses each one.
class AndarBaharPlusManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(TimerFillController, timerFillController, app.clock)
    PIECE(CardsAnimate, middle_card, app.clock)
    PIECE(CardsAnimate, andar_animate_card, app.clock)
    PIECE(CardsAnimate, bahar_animate_card, app.clock)
    PIECE(WinsStrip, jokers, 6, {})
    PROPERTY(QString, userWinAmount, "0.00")
    PROPERTY(bool, dealing)
    PROPERTY(bool, waiting)  // Between two rounds.

public:
    explicit AndarBaharPlusManager(Services& services);

    void ClickedArea(int area) override;

private:
    using Status = LiveStatus<ABPGameData>;

    void OnTimer(const QString& text);
    void OnStatus(const QString& text);
    void SetStartGame(bool open);

    void ApplyReply(const Bet& bet, const JsonResponse& reply) override;
    void StoreWallet(WalletFigure figure);

    Routine AnimateCards(QString joker);
    Routine ShowCardWinner(Status closed);
    Routine GetResult(QString id);

    bool middle_card_animate_ = false;  // This round's joker has been spun.
    std::vector<GameCard> lastCards_;
};
