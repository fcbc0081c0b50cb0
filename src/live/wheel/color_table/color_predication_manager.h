#pragma once

#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// The landscape Color Prediction: a wheel of ten numbers, with bets on them and on their colours.
class ColorPredicationManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(WinsStrip, strip, 14, game.areas)
    PIECE(WinsHistory, history, app.clock, {})
    PROPERTY(double, wheelAngle)  // Clockwise in degrees; at 0 the number 0 is under the pointer.

public:
    explicit ColorPredicationManager(Services& services);

    void ClickedArea(int area) override;
    Q_INVOKABLE void showhistory();

private:
    void CP_TimerResponse(const QString& text);
    void OnCP_statusResponse(const QString& text);

    Routine HandleGameEnd(GameData round);
    void SpinTo(const QString& code);

    std::vector<GameData> lastwinningdata_;  // As of the last reveal.
};
