/*
 * Runs the wheel table's rounds. The timer that opens betting also shows the banner, and later
 * ones only move the clock. An open status notes the round; any other ends it, and HandleGameEnd
 * then plays the stop banner, the spin, the highlight and the result in turn. A tap on an area
 * places its bet at once if the checks pass.
 */
#include "live/wheel/color_table/color_predication_manager.h"

#include <cmath>

#include "core/checks.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<ColorPredicationManager>({
    .name = "ColorPrediction",
    .group = "ColorPrediction",
    .view = "live/wheel/color_table/ColorTable.qml",
});

const LiveGame kGame{
    .nameSpace = "/color_prediction",
    .timerEvent = "color_prediction_timer",
    .statusEvent = "color_prediction_status",
    .roundKey = "cpid",
    .placeBet = {SocketRoute("/api/ColorPrediction/place_bet"), Encoding::JsonObject},
    .getResult = {SocketRoute("/api/ColorPrediction/get_result"), Encoding::UrlEncoded},
    .areas = NumberedCodes(0, 12),  // The numbers, then green, violet and red.
};

constexpr int kNumbers = 10;
constexpr int kFullTurns = 4;
constexpr Seconds kSpinTime = 2s;

}  // namespace

ColorPredicationManager::ColorPredicationManager(Services& services) : LiveTable(services, kGame) {
    channel.Open({
        .timer = [this](const QString& text) { CP_TimerResponse(text); },
        .status = [this](const QString& text) { OnCP_statusResponse(text); },
        .disconnected =
            [this] {
                app.audio.StopEffect();
                channel.socket.Close();
            },
    });
    channel.ReconnectOnResume();
}

void ColorPredicationManager::CP_TimerResponse(const QString& text) {
    if (OpenBetting()) Start(banner.PlaceBet(2s));
    timer.Show(text);
}

void ColorPredicationManager::OnCP_statusResponse(const QString& text) {
    channel.GetTimer();
    const GameData round = Receive(text).Round();
    if (round.IsOpen()) {
        // Called outside the condition, so that an open round is noted even without a reconnect.
        // After a reconnect, coins stay if the same round is still open and go if it is a new one.
        const bool isNew = channel.RememberRound(round.id);
        if (channel.TakeReconnected() && isNew) coins.Clear();
        return;
    }
    AnnounceWinning(round);
    timer.Show("0");
    gamestart = false;
    // The end may be reported more than once, but its animation may start only once.
    if (channel.ClaimEnd(round.id)) Start(HandleGameEnd(round));
}

void ColorPredicationManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    const std::initializer_list<Check> checks{
        {bet.amount == 0, "Insufficient Balance"},
        {!gamestart() || !lastStatus.received, "Please wait for the round to start"},
    };
    if (Pass(app.common, checks)) Start(PlaceBet(bet, {.coin = BetWay::Coin::WhenTaken}));
}

void ColorPredicationManager::showhistory() {
    if (lastwinningdata_.empty())
        return app.toast.Show("Please play atleast 1 round to view winning history", 1.5s);
    history.Open(lastwinningdata_);
}

Routine ColorPredicationManager::HandleGameEnd(GameData round) {
    co_await banner.StopBet(2s);

    SpinTo(round.winning);
    // SpinTo starts the turn without waiting for it, so the same time is waited out here before
    // the number is lit.
    co_await Wait(kSpinTime);

    Highlight({round.winning}, 3);
    // Copied only after the spin, so that neither strip nor history gives the number away early.
    lastwinningdata_ = lastStatus.last_winning;
    strip.ShowLast10Win(lastwinningdata_);
    co_await Wait(3s);

    Start(FetchResult(round.id));
    app.player.updatedata();
    co_await Wait(1s);

    coins.Clear();
}

void ColorPredicationManager::SpinTo(const QString& code) {
    const BetArea* area = board.Find(code);
    if (!area || area->index() >= kNumbers) return LogWarning("The wheel has no number " + code);
    app.audio.PlayWheelSound();
    // Cut to less than a turn, so that the wheel runs forward: number 3 ends at 360 * 4.7 = 1692,
    // which becomes 252 before the next spin, whose target is at least 1476.
    wheelAngle = std::fmod(wheelAngle(), 360);
    Start(Tween(wheelAngle, 360 * (kFullTurns + 1 - double(area->index()) / kNumbers), kSpinTime,
                Ease::OutCubic));
}
