/*
 * Runs the six-dice table: statuses and timer events drive the betting, and the end of a round is
 * played as a chain of timed steps. OnStatus() starts EndGame() only when the cards are there, the
 * last second has come and CloseDecided() agrees. EndGame() spins the dice, lands them on the
 * rolled symbols and highlights these, then starts GetResult(), which puts the dice back and sends
 * the coins off. The waits match the lengths of the dice animations, so the two must change
 * together.
 */
#include "live/dice/jhandi_munda/jhandi_munda_manager.h"

#include <QQmlEngine>
#include <QRandomGenerator>
#include <numeric>

#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<JhandiMundaManager>({
    .name = "JhandiMunda",
    .group = "JhandiMunda",
    .view = "live/dice/jhandi_munda/JhandiMunda.qml",
});

const LiveGame JhandiMundaConfig{
    .nameSpace = "/jhandi_munda",
    .timerEvent = "jhandi_munda_timer",
    .statusEvent = "jhandi_munda_status",
    .roundKey = "jmid",
    .placeBet = {WebRoute("//api/JhandiMunda/place_bet")},
    .getResult = {WebRoute("//api/JhandiMunda/get_result")},
    .areas = NumberedCodes(1, DiceController::kSymbols),  // Heart, spade, diamond, club, face and flag.
    .hearsLeaveTable = true,
};

}  // namespace

JhandiMundaManager::JhandiMundaManager(Services& services) : LiveTable(services, JhandiMundaConfig) {
    for (int i = 0; i < kDice; ++i)
        QQmlEngine::setObjectOwnership(&dice_.emplace_back(app.clock), QQmlEngine::CppOwnership);
    channel.Open({
        .timer = [this](const QString& text) { OnTimer(text); },
        .status = [this](const QString& text) { OnStatus(text); },
    });
    channel.ReconnectOnResume();
}

void JhandiMundaManager::OnTimer(const QString& text) {
    if (OpenBetting()) Start(banner.PlaceBet(2s, 500ms));
    timer.Show(text);
}

void JhandiMundaManager::OnStatus(const QString& text) {
    const Status status = Receive(text);
    const GameData& round = status.Round();
    strip.ShowLast10Win(status.last_winning);
    crowd.displayprofiles(status.bot_user, Crowd::AsSent);

    if (round.IsOpen()) {
        FollowOpenRound(round.id);
        crowd.StartBet();
    } else {
        AnnounceWinning(round);
        crowd.StopBet();
    }
    if (status.game_cards.empty() || !IsLastSecond()) return;
    RunTimerOut();
    if (CloseDecided(round)) Start(EndGame(status));
}

void JhandiMundaManager::ClickedArea(int area) {
    const Bet bet = BetOn(area);
    if (LeavesChange(bet)) Start(PlaceBet(bet));
}

// The status is taken by value, because the routine runs on long after OnStatus() has returned.
Routine JhandiMundaManager::EndGame(Status closed) {
    QStringList winners;
    for (const GameCard& roll : closed.game_cards) {
        // Repeats are kept, so a symbol rolled three times takes three dice. Cards that match no
        // area are left out.
        if (board.Find(roll.card)) winners << roll.card;
    }
    co_await banner.StopBet(2s);

    for (DiceController& each : dice_) each.Spin();
    // As long as the two 500 ms plays of a tumble; the next wait covers the 1 s flight to the
    // slots.
    co_await Wait(1s);

    LandDice(winners);
    co_await Wait(1s);

    app.player.updatedata();
    Highlight(winners, 4);
    co_await Wait(3.5s);

    Start(GetResult(closed.Round().id));
    ClearAmounts(closed.Round());
    co_await Wait(2s);

    strip.ShowLast10Win(lastStatus.last_winning);
}

// No two dice share a slot: how many show a symbol decides what it pays, so none may hide another.
void JhandiMundaManager::LandDice(const QStringList& winners) {
    std::array<int, kDice> places{};
    std::iota(places.begin(), places.end(), 0);
    std::ranges::shuffle(places, *QRandomGenerator::global());
    // With winners 3, 3, 5 and places starting 4, 0, 2, two dice show symbol 3 in slots 4 and 0,
    // and a third shows 5 in slot 2. Dice beyond the winners are not landed.
    for (int i = 0; i < kDice && i < winners.size(); ++i) dice_[i].Land(winners[i].toInt(), places[i]);
}

Routine JhandiMundaManager::GetResult(QString id) {
    const BetResult result = co_await channel.GetResult(id);
    for (DiceController& each : dice_) each.SetOriginalPosition();
    // The win is announced once, while the capture is made; each coin then only reads the stored
    // answer.
    coins.CoinAnim(Spot::Gather(), Spot::Gather(), [won = AnnounceAnyWin(result)] { return won; });
}
