/*
 * Runs the table on which two dice are shaken in a jar and their sum falls below, on or above
 * seven. Here the status event opens and closes the betting, while the timer event only sets the
 * clock. A closed round is claimed once and goes to EndGame(), which awaits ShakeJar() and
 * ShowResult() in turn before it refreshes the wallet and clears the amounts.
 */
#include "live/dice/seven_up_down/seven_up_down_manager.h"

#include "core/checks.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<sevenupdownmanager>({
    .name = "SevenUpDown",
    .group = "SevenUpDown",
    .view = "live/dice/seven_up_down/SevenUpDown.qml",
});

const LiveGame SevenupdownConfig{
    .nameSpace = "/seven_up_down",
    .timerEvent = "seven_up_down_timer",
    .statusEvent = "seven_up_down_status",
    .timerRequest = "",
    .roundKey = "sevenupdownid",
    .placeBet = {WebRoute("/api/SevenUp/place_bet")},
    .getResult = {WebRoute("//api/SevenUp/get_result")},
    .areas = {"0", "1", "2"},
};

constexpr Seconds kBannerTime = 1.5s;
constexpr Seconds kJarTravelTime = 500ms;

// 0 for what two dice cannot show.
int DiceSum(const QString& card) {
    // Text that is no number converts to 0 and so is refused along with sums out of range.
    const int sum = card.toInt();
    if (sum >= 2 && sum <= 12) return sum;
    LogWarning("Not a sum of two dice: " + card);
    return 0;
}

}  // namespace

sevenupdownmanager::sevenupdownmanager(Services& services) : LiveTable(services, SevenupdownConfig) {
    channel.Open({
        .timer = [this](const QString& text) { timer.Show(text); },
        .status = [this](const QString& text) { OnStatus(text); },
    });
}

void sevenupdownmanager::OnStatus(const QString& text) {
    const Status status = Receive(text);
    const GameData& round = status.Round();
    crowd.seated = true;
    crowd.displayprofiles(status.bot_user, Crowd::AsSent);
    strip.ShowLast10Win(status.last_winning);

    if (round.IsOpen()) {
        FollowOpenRound(round.id);
        // Repeated statuses of a round whose betting has already started stop here, so the banner
        // shows once.
        if (!crowd.StartBet(2s)) return;
        Start(banner.PlaceBet(kBannerTime));
        SetBetting(true);
    } else if (crowd.StopBet()) {
        rail.DisableAllButtons();
        if (channel.ClaimEnd(round.id)) Start(EndGame(status));
    }
}

void sevenupdownmanager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    if (Pass(app.common, {{bet.amount == 0, "Insufficient balance"}, {!gamestart() || !lastStatus.open}}))
        Start(PlaceBet(bet, {.coin = BetWay::Coin::WhenTaken, .quietRefusal = true}));
}

Routine sevenupdownmanager::EndGame(Status closed) {
    // Refers into this routine's own copy of the status, so it stays valid across the waits.
    const GameData& round = closed.Round();
    const int sum = DiceSum(closed.CardAt(0));
    AnnounceWinning(round);
    timer.Show("0");
    Start(banner.StopBet(kBannerTime));
    co_await Wait(1s);

    // The status may have changed during the wait; if a new round has opened meanwhile, its
    // betting stays on.
    if (!lastStatus.open) gamestart = false;
    co_await ShakeJar(sum);
    co_await ShowResult(round, sum);
    co_await Wait(2s);

    app.player.updatedata();
    // Comes last, because ShowResult() still reads the player's stake to decide where the coins
    // go.
    ClearAmounts(round);
}

Routine sevenupdownmanager::ShakeJar(int sum) {
    app.audio.PlayDiceSound();
    Start(Tween(jarTravel, 1, kJarTravelTime));
    co_await Wait(kJarTravelTime);

    app.audio.PlayDiceSound();
    shaking = true;
    co_await Wait(1.3s);

    shaking = false;
    // Set only after the shaking stops, so that the sum does not show early.
    jarSum = sum;
    co_await Wait(1s);

    // Not awaited, so the jar travels back while the result is already being shown.
    Start(Tween(jarTravel, 0, kJarTravelTime));
}

Routine sevenupdownmanager::ShowResult(GameData round, int sum) {
    co_await Wait(100ms);
    crowd.onlineuser.Stop();
    Start(FetchResult(round.id));
    // A sum of 5 marks down, 9 marks up and 7 the middle. An unreadable sum, passed as 0, marks
    // nobody.
    if (sum != 0) winner = sum < 7 ? kDown : sum > 7 ? kUp : kSeven;
    co_await Wait(500ms);

    winner = kNobody;
    // A winning seven sends the player no coins.
    const BetArea* area = board.Find(round.winning);
    // An unknown winner falls back to seven, and the test for seven in the next line then also
    // keeps the null area from being read.
    const int index = area ? area->index() : kSeven;
    coins.MoveAllCoinsIntoTop(index, index != kSeven && area->own() > 0);
}
