/*
 * Plays the rounds of a betting ring. Timer texts open the betting and feed the countdown. When
 * Follow yields a closed round, EndGame runs the closing show from the lamps to the payout and the
 * reset. GetResult runs beside that show and hands over its answer through won_ and winamount_,
 * which the show reads when the coins leave.
 */
#include "live/wheel/animal_roulette/animal_roullet_manager.h"

#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<AnimalRoulletManager>({
    .name = "AnimalRoulette",
    .group = "AnimalRoulette",
    .view = "live/wheel/animal_roulette/AnimalRoulette.qml",
});

const LiveGame AnimalRoulletConfig{
    .nameSpace = "/animal_roulette",
    .timerEvent = "animal_roulette_timer",
    .statusEvent = "animal_roulette_status",
    .roundKey = "Animalrouletteid",
    .placeBet = {WebRoute("//api/AnimalRoulette/place_bet")},
    .getResult = {WebRoute("//api/AnimalRoulette/get_result")},
    // Tiger, snake, shark, wolf, cheetah, bear, whale and lion.
    .areas = NumberedCodes(1, LampChase::kLamps),
};

constexpr int kStripCells = 8;

}  // namespace

AnimalRoulletManager::AnimalRoulletManager(Services& services)
    : RingTable(services, AnimalRoulletConfig, kStripCells) {
    channel.Open({
        .timer = [this](const QString& text) { Onanimalroulette_TimerResponse(text); },
        .status = [this](const QString& text) { OnanimalrouletteStatus_statusResponse(text); },
    });
    channel.ReconnectOnResume(RoundChannel::TimerAsk::OnConnect);
}

void AnimalRoulletManager::Onanimalroulette_TimerResponse(const QString& text) {
    // The running show is tested first, so OpenBetting is not even called until the last round's
    // show has ended; a later timer text then opens the betting.
    if (!show_.Running() && OpenBetting()) Start(banner.PlaceBet(2s));
    timer.Show(text);
}

void AnimalRoulletManager::OnanimalrouletteStatus_statusResponse(const QString& text) {
    if (auto closed = Follow(text, Crowd::AsSent)) show_.Start(EndGame(std::move(*closed)));
}

Routine AnimalRoulletManager::EndGame(Status closed) {
    const GameData& round = closed.Round();
    co_await banner.StopBet(2s);

    timer.Show("0");
    co_await Wait(1s);

    crowd.onlineuser.Stop();
    co_await lamps.HighlightSequence(closed.CardAt(0), 1, 100ms);
    co_await Wait(600ms);

    Highlight({round.winning}, 4);
    co_await Wait(1.2s);

    // Started, not awaited, so a slow reply cannot hold up the show: the coins leave 500 ms later
    // with whatever has been answered by then.
    Start(GetResult(round.id));
    co_await Wait(500ms);

    // A win takes the coins across the first area, and anything else across the hub.
    const int lamp = lamps.currentIndex();
    // The lamp has to be read before it is darkened below. With none lit there is no place on the
    // ring to start from.
    const Spot gather = lamp == LampChase::kDark ? Spot::Gather() : LampSpot(lamp);
    app.audio.PlayCoinDrop();
    coins.MoveAllCoinsIntoTop(gather, won_ ? Spot::AreaCentre(0) : Spot::Gather(),
                              std::nearbyint(winamount_) >= 1);
    ClearAmounts(round);
    lamps.currentIndex = LampChase::kDark;
    co_await Wait(2s);

    app.player.updatedata();
    FinishRound();
}

Routine AnimalRoulletManager::GetResult(QString id) {
    // Cleared before the request, so no amount from an earlier round is left if the reply is late
    // or fails.
    winamount_ = 0;
    const BetResult result = co_await channel.GetResult(id);
    AnnounceResult(result);
    if (result.code != reply_code::kWon && result.code != reply_code::kLost) co_return;
    won_ = result.code == reply_code::kWon;
    if (won_) winamount_ = result.win_amount;
}
