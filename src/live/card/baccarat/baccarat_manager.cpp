/*
 * Runs a baccarat table from the server's timer and status texts. The timer opens the betting,
 * while a status updates the crowd and the amounts and, in the last second, may close the round.
 * The closing routine then turns the cards, highlights the winners and fetches the player's
 * result. Areas are found by code, because their order on the board differs from their numbers.
 */
#include "live/card/baccarat/baccarat_manager.h"

#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<BaccaratManager>({
    .name = "Baccarat",
    .group = "Baccarat",
    .view = "live/card/baccarat/Baccarat.qml",
});

const QString kPlayerPair = "3";
const QString kBankerPair = "4";
// The main results. Each must also be among the areas below, as GetResult uses what Find returns
// without a null check.
const QStringList kOutcomes{"0", "1", "2"};

// The position in areas is the board index, not the code: "1" stands last, at index 4, and the
// player's pair "3" at index 0.
const LiveGame BacarratConfig{
    .nameSpace = "/baccarat",
    .timerEvent = "baccarat_timer",
    .statusEvent = "baccarat_status",
    .timerRequest = "ander_bahar_timer",  // The server expects this name here too.
    .roundKey = "bacid",
    .placeBet = {WebRoute("//api/Baccarat/place_bet")},
    .getResult = {WebRoute("//api/baccarat/get_result")},
    .areas = {kPlayerPair, kBankerPair, "0", "2", "1"},
};

constexpr Seconds kTurnTime = 500ms;

}  // namespace

BaccaratManager::BaccaratManager(Services& services) : LiveTable(services, BacarratConfig) {
    channel.Open({
        .timer = [this](const QString& text) { OnBaccarat_timerResponse(text); },
        .status = [this](const QString& text) { OnBaccarat_statusResponse(text); },
    });
    channel.ReconnectOnResume();
}

void BaccaratManager::OnBaccarat_timerResponse(const QString& text) {
    if (OpenBetting()) Start(banner.PlaceBet(2s, 500ms));
    timer.Show(text);
}

void BaccaratManager::OnBaccarat_statusResponse(const QString& text) {
    // Read before Receive, because it asks about the state before this status.
    const bool first = !lastStatus.received;
    const auto status = Receive<Status>(text);
    const BacGameData& round = status.Round();
    // After the first status the strip waits for gameover, so that it does not show a result
    // before the cards do.
    if (first) strip.ShowLast10Win(status.last_winning);
    crowd.displayprofiles(status.bot_user, Crowd::AsSent);

    if (round.IsOpen()) {
        // Here the coins outlast a reconnect.
        if (channel.RememberRound(round.id)) board.ResetAmounts();
        crowd.StartBet();
    } else {
        crowd.StopBet();
    }
    // Whatever the round's state, nothing is closed before the last second.
    if (!IsLastSecond()) return;
    RunTimerOut();
    if (CloseDecided(round)) Start(gameover(status));
}

void BaccaratManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    if (LeavesChange(bet)) Start(PlaceBet(bet, {.quietRefusal = true}));
}

Routine BaccaratManager::gameover(Status closed) {
    const BacGameData& round = closed.Round();
    co_await banner.StopBet(2s);

    main_cards.TurnUp(closed.game_cards, kTurnTime);
    co_await Wait(2.5s);

    // A pair can win beside the main result: winning "1" with player_pair "1" gives the codes "1"
    // and "3".
    QStringList winners;
    if (kOutcomes.contains(round.winning)) winners << round.winning;
    if (round.player_pair.toInt() == 1) winners << kPlayerPair;
    if (round.banker_pair.toInt() == 1) winners << kBankerPair;
    app.player.updatedata();
    Highlight(winners, 4);
    main_cards.TurnDown(kTurnTime);
    Start(GetResult(round));
    ClearAmounts(round);
    co_await Wait(2s);

    // Reads the newest status, not the closed copy, which by now is several seconds old.
    strip.ShowLast10Win(lastStatus.last_winning);
}

// Takes the base part of the round, since the pairs play no role here. The win is announced before
// the outcome is checked, so an unknown outcome costs only the coin flight.
Routine BaccaratManager::GetResult(GameData round) {
    const bool won = AnnounceAnyWin(co_await channel.GetResult(round.id));
    if (!kOutcomes.contains(round.winning)) co_return;
    coins.CoinAnim({"outcome-" + round.winning}, Spot::AreaCentre(board.Find(round.winning)->index()),
                   [won] { return won; });
}
