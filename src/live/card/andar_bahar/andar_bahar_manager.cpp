/*
 * Plays the rounds of a live card table from the server's messages. A status updates the profiles,
 * the joker and the betting; one that carries the dealt cards in the last second closes the round
 * and starts Deal, which leads on to ShowWinner and CleanUp. Deal and ShowWinner take their data
 * by value, because further messages can arrive while they wait.
 */
#include "live/card/andar_bahar/andar_bahar_manager.h"

#include "core/card_code.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<AndarBaharManager>({
    .name = "AndarBahar",
    .group = "AndarBahar",
    .view = "live/card/andar_bahar/AndarBahar.qml",
});

// Indexes into `areas` below and into `board`, so the orders must match: kAndar is "0" and kBahar
// is "1".
enum Area { kAndar, kBahar };

const LiveGame AndarBaharConfig{
    .nameSpace = "/ander_bahar",
    .timerEvent = "ander_bahar_timer",
    .statusEvent = "ander_bahar_status",
    .roundKey = "abid",
    .placeBet = {SocketRoute("/api/AnderBahar/place_bet"), Encoding::JsonObject},
    .getResult = {WebRoute("//api/AnderBahar/get_result")},
    .areas = {"0", "1"},
    .hearsLeaveTable = true,
};

}  // namespace

AndarBaharManager::AndarBaharManager(Services& services) : LiveTable(services, AndarBaharConfig) {
    channel.Open({
        .timer = [this](const QString& text) { OnTimer(text); },
        .status = [this](const QString& text) { OnStatus(text); },
        .disconnected = [this] { app.audio.StopEffect(); },
    });
    channel.ReconnectOnResume();
}

void AndarBaharManager::OnTimer(const QString& text) {
    OpenBetting();
    timer.Show(text);
}

void AndarBaharManager::OnStatus(const QString& text) {
    // Taken before Receive, so that it speaks of the messages before this one. Only the first
    // status fills the strip here; later results reach it at the end of ShowWinner, after the
    // cards have been dealt.
    const bool first = !lastStatus.received;
    const Status status = Receive(text);
    const GameData& round = status.Round();
    if (first) strip.ShowLast10Win(status.last_winning);
    crowd.displayprofiles(status.bot_user, Crowd::Hidden);
    ShowJoker(round.main_card);

    if (round.IsOpen()) {
        // Many statuses can arrive during one open round; the banner is shown only for a call that
        // StartBet answers with true.
        if (crowd.StartBet(200ms)) Start(banner.PlaceBet(2s));
        FollowOpenRound(round.id);
    } else {
        crowd.StopBet();
    }

    if (status.game_cards.empty() || !IsLastSecond()) return;
    RunTimerOut();
    AnnounceWinning(round);
    if (CloseDecided(round)) Start(Deal(status));
}

void AndarBaharManager::ShowJoker(const QString& code) {
    const QString face = CardFace(code);
    if (face.isEmpty()) return;
    maincard.face = face;
    // Later statuses repeat the joker. The first one turns the card up, the others only set its
    // face again, until Deal clears the flag for the next round.
    if (std::exchange(jokerShown_, true)) return;
    maincard.turn = 0;
    Start(maincard.TurnUp(code, 300ms));
    After(200ms, [this] { app.audio.PlayCardFlipSound(); });
}

void AndarBaharManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    if (LeavesChange(bet)) Start(PlaceBet(bet));
}

Routine AndarBaharManager::Deal(Status closed) {
    jokerShown_ = false;
    co_await banner.StopBet(2s);
    if (co_await deal.MoveAllCards(closed.game_cards)) co_await ShowWinner(closed.Round());
}

Routine AndarBaharManager::ShowWinner(GameData round) {
    // A winning value of "0" picks the andar side and anything else the bahar side. The next line
    // compares again with that side's own code, so a value that fits neither is not counted as the
    // player's win.
    BetArea& side = board[round.winning == game.areas[kAndar] ? kAndar : kBahar];
    const bool playerWon = round.winning == side.code() && side.own() > 0;
    app.player.updatedata();
    app.audio.PlayHighlightWinSound();
    Start(side.Blink(3, 500ms, 500ms));
    co_await Wait(3s);

    // The first coin to arrive clears the table, and with no coins none would.
    if (coins.Coins().empty()) Start(CleanUp());
    // The callback can start CleanUp more than once, which CleanUp allows for.
    coins.MoveAllCoinsIntoTop(side.index(), playerWon, [this] { Start(CleanUp()); });
    Start(FetchAnyWin(round.id));
    ClearAmounts(round);
    co_await Wait(2s);

    strip.ShowLast10Win(lastStatus.last_winning);
}

Routine AndarBaharManager::CleanUp() {
    // Waiting a frame keeps the coins from being cleared inside the callback of their own
    // movement. The first run to get past the wait clears the table; the others then find no cards
    // and leave, so they cannot clear the coins a second time.
    co_await NextFrame();
    if (deal.cards.count() == 0) co_return;
    deal.cards.Clear();
    coins.Clear();
}
