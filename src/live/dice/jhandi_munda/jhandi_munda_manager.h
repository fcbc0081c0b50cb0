/*
 * Declares the table that owns the dice and plays each round's ending through its routines.
 */
#pragma once

#include "live/common/live_table.h"
#include "live/common/wins_strip.h"
#include "live/dice/jhandi_munda/dice_controller.h"

// Six dice with six symbols each, and a bet on every symbol.
class JhandiMundaManager : public LiveTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(WinsStrip, strip, 16, game.areas)

public:
    static constexpr int kDice = 6;

    explicit JhandiMundaManager(Services& services);

    // An index outside 0 to 5 throws.
    Q_INVOKABLE DiceController* die(int index) { return &dice_.at(index); }
    void ClickedArea(int area) override;

private:
    using Status = LiveStatus<>;

    void OnTimer(const QString& text);
    void OnStatus(const QString& text);

    Routine EndGame(Status closed);
    void LandDice(const QStringList& winners);
    Routine GetResult(QString id);

    // A deque builds each die in place and never moves it, so pointers given to QML stay valid.
    std::deque<DiceController> dice_;
};
