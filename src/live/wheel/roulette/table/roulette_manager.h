#pragma once

#include "live/common/chip_rail.h"
#include "live/wheel/roulette/roulette_client.h"
#include "live/wheel/roulette/table/american_wheel.h"
#include "live/wheel/roulette/table/bet_pool.h"
#include "live/wheel/roulette/table/roulette_audio_manager.h"
#include "live/wheel/roulette/table/table_panel.h"

namespace roulette {

struct FloatingText {
    QString words;
};
BOOST_DESCRIBE_STRUCT(FloatingText, (), (words))

}  // namespace roulette

// The 3D table: chips stack up as they are tapped, and a ball finds the server's number.
class RouletteManager : public RouletteClient {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(ChipRail, rail, app, roulette::CHIP_VALUES)
    PIECE(BetPool, pool, app.clock)
    PIECE(AmericanWheel, wheel, app.clock, app.audio)
    PIECE(TablePanel, history, app.clock)
    PIECE(TablePanel, settings, app.clock)
    PIECE(RouletteAudioManager, sound, app.audio)
    PIECE(OpenPopup, exitPanel, app.clock)
    ROWS(roulette::NumberRow, results)  // Of this visit, the newest first.
    ROWS(roulette::FloatingText, floatingTexts)
    PROPERTY(double, total_bet)  // What the server has accepted this round.
    PROPERTY(QString, resultText)
    PROPERTY(QString, resultColour)
    PROPERTY(QString, winText)  // What the chips on the cloth won, before the server has said so.
    PROPERTY(QString, winresulttext)
    PROPERTY(bool, winPopup)
    PROPERTY(bool, disconnected)
    PROPERTY(bool, rebetButton)   // Until the round's first chip, the previous round's chips can come back.
    PROPERTY(bool, cancelButton)  // Cancel: bets are open, a stake is on the cloth and no cancel is out.

public:
    explicit RouletteManager(Services& services);

    void ClickedSpace(const QString& name) override;
    Q_INVOKABLE void Cancel_Bet();
    Q_INVOKABLE void Place_Previous_Bet();
    Q_INVOKABLE void showhistory();

private:
    void Onroulette_TimerResponse(const QString& text);
    void OnrouletteStatus_statusResponse(const QString& text);
    void Stopshowwait();
    void FollowRound();
    void FindLastInteractableButton();
    void OfferCancel();
    void Count(const QString& round, int amount);

    Routine SendChip(QString round, const roulette::BetSpace& space, int amount);
    Routine CancelBet(QString round);
    Routine PreviousBet(QString round);

    Routine restart(GameData round);
    void ShowResult(int pocket);
    Routine winninghighlight(int pocket);
    Routine GetResult(QString round);

    bool timeshow_ = false;  // This round has been opened, and its end has not been played out yet.
    bool placedPreviousBet_ = false;
    bool cancelling_ = false;
    QString clothRound_;  // The round that the cloth takes chips for.
};
