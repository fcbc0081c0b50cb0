/*
 * Runs a table with one card for each of two sides and a tie between them. Open statuses follow
 * the round and let the crowd bet; other statuses announce the winning and may start EndGame. That
 * routine shows the cards, picks the winner, moves the coins and finally asks for the timer again.
 * The winner property and the player's stakes are shared along the way, so the order of its steps
 * matters.
 */
#include "live/card/dragon_tiger/dragon_tiger_manager.h"

#include "core/checks.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<DragonTigerManager>({
    .name = "DragonTiger",
    .group = "DragonTiger",
    .view = "live/card/dragon_tiger/DragonTiger.qml",
});

// The order of areas must match the Area enum, whose values index the board.
const LiveGame DragonTigerConfig{
    .nameSpace = "/dragon_tiger",
    .timerEvent = "dragon_tiger_timer",
    .statusEvent = "dragon_tiger_status",
    .roundKey = "dntid",
    .placeBet = {WebRoute("/api/DragonTiger/place_bet")},
    .getResult = {WebRoute("/api/DragonTiger/get_result"), Encoding::UrlEncoded},
    .areas = {"0", "1", "2"},
};

constexpr Seconds kTurnTime = 800ms;

}  // namespace

DragonTigerManager::DragonTigerManager(Services& services) : LiveTable(services, DragonTigerConfig) {
    channel.Open({
        .timer = [this](const QString& text) { OnDragonTiger_TimerResponse(text); },
        .status = [this](const QString& text) { OnDragonTiger_statusResponse(text); },
        .disconnected = [this] { app.audio.StopEffect(); },
    });
}

void DragonTigerManager::OnDragonTiger_TimerResponse(const QString& text) {
    // The strip below needs the history of a status, so timer texts that come earlier are dropped.
    if (!lastStatus.received) return;
    if (OpenBetting()) {
        strip.ShowLast10Win(lastStatus.last_winning);
        Start(banner.PlaceBet(2s));
    }
    timer.Show(text);
}

void DragonTigerManager::OnDragonTiger_statusResponse(const QString& text) {
    const bool first = !lastStatus.received;
    const Status status = Receive(text);
    const GameData& round = status.Round();
    if (first) strip.ShowLast10Win(status.last_winning);
    crowd.displayprofiles(status.bot_user, Crowd::TwoDecimals);

    if (round.IsOpen()) {
        FollowOpenRound(round.id);
        crowd.StartBet();
        return;
    }
    AnnounceWinning(round);
    // The order counts: StopBet runs for every status that is not open, and the round's end is
    // claimed only once the round is decided.
    if (crowd.StopBet() && round.IsDecided() && channel.ClaimEnd(round.id)) Start(EndGame(status));
}

void DragonTigerManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    // The conditions are all worked out before Pass is called. Staking the whole wallet is
    // allowed, as only a remainder below zero is refused.
    const bool allowed = Pass(app.common, {
                                              {bet.amount == 0, "Insufficient balance"},
                                              {!lastStatus.open},
                                              {PaiseLeftAfter(bet) < 0, "Insufficient Balance"},
                                          });
    if (allowed) Start(PlaceBet(bet, {.coinSound = false}));
}

void DragonTigerManager::ShowHistoryPrediction() {
    if (lastStatus.received) history.Open(lastStatus.last_winning);
}

// The status is taken by value: the next round may open while this one is still being shown.
Routine DragonTigerManager::EndGame(Status closed) {
    const GameData& round = closed.Round();
    rail.DisableAllButtons();
    co_await banner.StopBet(2.1s);

    Reveal(closed);
    timer.Show("0");
    co_await Wait(1s);

    crowd.onlineuser.Stop();
    // Sets winner, which the next line reads as a board index.
    HandleWinningState(round.winning);
    // A winning tie sends the player no coins.
    const bool playerWon = winner() != kTie && board[winner()].own() > 0;
    co_await Wait(2.5s);

    gamestart = false;
    strip.ShowLast10Win(lastStatus.last_winning);
    // Takes the emblem down. From here the routine must not index the board with winner, which is
    // -1.
    winner = kNobody;
    Start(GetResult(round, playerWon));
    // If a newer round is on, the stakes on the board belong to it and stay.
    if (roundId() == round.id) board.ClearOwn();
    co_await TurnCardsBack();
    channel.GetTimer();
}

void DragonTigerManager::Reveal(const Status& closed) {
    // Without cards there is nothing to turn, and the rest of EndGame goes on.
    if (closed.game_cards.empty()) return;
    app.audio.PlayCardFlipSound();
    // Both turns are started, not awaited, so the two cards turn together.
    Start(dragonCard.TurnUp(closed.CardAt(0), kTurnTime, kDefaultEase));
    Start(tigerCard.TurnUp(closed.CardAt(1), kTurnTime, kDefaultEase));
}

// Any code other than "0" and "1" counts as a tie, so winner is a valid area afterwards.
void DragonTigerManager::HandleWinningState(const QString& winning) {
    if (winning == "0") {
        winner = kDragon;
        app.audio.PlayDragonHightligtWin();
    } else if (winning == "1") {
        winner = kTiger;
        app.audio.PlayTigerHighlightWin();
    } else {
        winner = kTie;
        app.audio.PlayHighlightWinSound();
    }
    Start(board[winner()].Blink(6, 400ms));
}

Routine DragonTigerManager::TurnCardsBack() {
    Start(dragonCard.TurnDown(kTurnTime, kDefaultEase));
    Start(tigerCard.TurnDown(kTurnTime, kDefaultEase));
    // One second covers the 800 ms turn, so the caller goes on with both cards face down.
    co_await Wait(1s);
}

// The coins move after the result has been fetched. A code without an area sends them to the tie,
// in line with HandleWinningState.
Routine DragonTigerManager::GetResult(GameData round, bool playerWon) {
    LogDebug("API-Call + DNT Result");
    co_await FetchResult(round.id);

    const BetArea* area = board.Find(round.winning);
    coins.MoveAllCoinsIntoTop(area ? area->index() : kTie, playerWon, [this] { app.player.updatedata(); });
}
