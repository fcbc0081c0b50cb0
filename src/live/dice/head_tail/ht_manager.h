#pragma once

#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// Head & Tail: one toss of a coin. A stake counts at the tap, and the server corrects the player's totals.
class HTManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(WinsStrip, strip, 16, {})
    PROPERTY(QString, shortWallet)
    PROPERTY(double, toss)  // From 0 to 1 while the coin is in the air.
    PROPERTY(double, turn)  // In degrees: Head is up at 0 and Tail at 180.

public:
    explicit HTManager(Services& services);

    void ClickedArea(int area) override;

private:
    void OnTimer(const QString& text);
    void OnStatus(const QString& text);
    void ShowWallet();
    void ShowServersTotals();
    void ApplyReply(const Bet& bet, const JsonResponse& reply) override;
    void Withdraw(const Bet& bet) override;

    Routine EndGame(GameData round);
    Routine TossCoin(QString winning);
    Routine GetResult(QString id);

    std::array<double, 2> serversTotals_{};  // The player's, by area, as of the last status.
};
