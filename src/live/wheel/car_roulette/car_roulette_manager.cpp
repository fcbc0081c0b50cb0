/*
 * Runs the rounds of a betting ring with a car that drives to the winning bay. Timer texts open
 * the betting and update the countdown. A closed round starts the stop banner, Race and EndGame
 * side by side; they do not wait for one another, so their order rests on fixed waits. Race also
 * depends on the waypoint numbers that Track gives out: 0 for the starting line, then the bays
 * from 1.
 */
#include "live/wheel/car_roulette/car_roulette_manager.h"

#include <numbers>

#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<CarRouletteManager>({
    .name = "CarRoulette",
    .group = "CarRoulette",
    .view = "live/wheel/car_roulette/CarRoulette.qml",
});

const LiveGame CarRoulleteConfig{
    .nameSpace = "/car_roulette",
    .timerEvent = "car_roulette_timer",
    .statusEvent = "car_roulette_status",
    .roundKey = "CarRouletteid",
    .placeBet = {WebRoute("/api/CarRoulette/place_bet")},
    .getResult = {WebRoute("/api/CarRoulette/get_result")},
    .areas = NumberedCodes(1, LampChase::kLamps),
};

constexpr int kStripCells = 10;

// The middle of the lane that the background draws.
constexpr QRectF kLane(182, 124, 916, 448);
constexpr double kBendRadius = 100;
// These have to stay between 282 and 998, where the straights run between the bends.
constexpr std::array kBays{320.0, 496.0, 784.0, 960.0};

// Quarters count clockwise from the top, with y growing downwards: quarter 0 runs from above the
// centre to its right. Both ends are included, so seven points join the bend to the straights.
void AddBend(std::vector<QPointF>& points, QPointF centre, int quarter) {
    constexpr int kSegments = 6;
    for (int i = 0; i <= kSegments; ++i) {
        const double angle = (quarter + double(i) / kSegments) * std::numbers::pi / 2;
        points.push_back(centre + QPointF(std::sin(angle), -std::cos(angle)) * kBendRadius);
    }
}

}  // namespace

// Clockwise from the starting line: four bays along the top, and four back along the bottom.
LoopPath CarRouletteManager::Track() {
    // Shrinking the lane by the radius puts its corners at the bends' centres, the top left one at
    // (282, 224).
    const QRectF centres = kLane.adjusted(kBendRadius, kBendRadius, -kBendRadius, -kBendRadius);
    std::vector<QPointF> points{{kLane.left(), kLane.center().y()}};
    std::vector<int> waypoints{0};
    const auto addBay = [&](QPointF bay) {
        // Taken before the push, so it is the bay's own index. The start is point 0 and the first
        // bend fills 1 to 7, so the first bay is point 8.
        waypoints.push_back(int(points.size()));
        points.push_back(bay);
    };

    AddBend(points, centres.topLeft(), 3);
    for (const double x : kBays) addBay({x, kLane.top()});
    AddBend(points, centres.topRight(), 0);
    AddBend(points, centres.bottomRight(), 1);
    // The bottom is driven from right to left, so waypoints 5 to 8 lie at x from 960 down to 320.
    for (auto x = kBays.rbegin(); x != kBays.rend(); ++x) addBay({*x, kLane.bottom()});
    AddBend(points, centres.bottomLeft(), 2);
    return {std::move(points), std::move(waypoints)};
}

// One lap, from the starting line back to it.
ManualCircularPathMovement::Run CarRouletteManager::WarmUpLap() {
    constexpr Seconds kLapTime = 8s;
    // The speed comes from the track's length, so a change to the lane or the bends still gives
    // one full lap in that time.
    return {.speed = Track().Length() / kLapTime.count(), .stopTime = kLapTime};
}

CarRouletteManager::CarRouletteManager(Services& services)
    : RingTable(services, CarRoulleteConfig, kStripCells) {
    channel.Open({
        .timer = [this](const QString& text) { OnCarroulette_TimerResponse(text); },
        .status = [this](const QString& text) { OncarrouletteStatus_statusResponse(text); },
    });
    app.player.updatedata();
}

void CarRouletteManager::OnCarroulette_TimerResponse(const QString& text) {
    if (OpenBetting()) {
        app.audio.PlayPlaceBetSound();
        strip.ShowLast10Win(lastStatus.last_winning);
    }
    // Reads and clears the flag in one step: the first timer text after a closed round holds the
    // banner, and the following ones hide it.
    if (std::exchange(firstTimer_, false)) {
        banner.Hold(false);
    } else {
        banner.shown = false;
    }
    timerShown = true;
    timer.Show(text);
}

void CarRouletteManager::OncarrouletteStatus_statusResponse(const QString& text) {
    const std::optional<Status> closed = Follow(text, Crowd::TwoDecimals);
    if (!closed) return;
    timerShown = false;
    firstTimer_ = true;
    Start(banner.StopBet(2s));
    // The routines outlive this function and its local record, so they take their data by value.
    Start(Race(*closed));
    Start(EndGame(closed->Round()));
}

Routine CarRouletteManager::Race(Status closed) {
    lamps.currentIndex = LampChase::kDark;
    timer.Show("0");
    app.audio.PlayCarRacingSound();
    co_await Wait(1s);

    crowd.onlineuser.Stop();
    // Without a winner the car halts at the starting line.
    const BetArea* winner = board.Find(closed.Round().winning);
    // Waypoint 0 is the line, hence the added 1: the area with index 3 stops at waypoint 4, the
    // last bay along the top.
    car.RestartPath(winner ? winner->index() + 1 : 0);
    co_await lamps.HighlightSequence(closed.CardAt(0), 3, 50ms);
}

Routine CarRouletteManager::EndGame(GameData round) {
    // A fixed time, not a signal from Race, so a longer race needs a longer wait here.
    co_await Wait(5s);

    Highlight({round.winning}, 4);
    // Scheduled without holding up the show: the car goes 1.5 seconds after the wait below ends,
    // and 2 seconds before the round finishes.
    After(3.5s, [this] { car.shown = false; });
    co_await Wait(2s);

    Start(GetResult(round.id));
    app.audio.PlayCoinDrop();
    if (const BetArea* winner = board.Find(round.winning)) {
        // The result is passed as a function, not a value, so that it can be read after the reply
        // has had time to come.
        coins.CoinAnim(LampSpot(winner->index()), Spot::AreaCentre(winner->index()), [this] { return won_; });
    }
    ClearAmounts(round);
    co_await Wait(3.5s);

    FinishRound();
}

Routine CarRouletteManager::GetResult(QString id) {
    const BetResult result = co_await channel.GetResult(id);
    // The coins follow the amount won, while the announcement below follows the reply's code.
    won_ = result.win_amount > 0;
    app.configuration.StoreWallet(result.wallet);
    if (result.code == reply_code::kWon) {
        AnnounceWin(result);
    } else if (result.code == reply_code::kLost) {
        app.audio.PlayStopBetSound();
        ToastLoss(result);
    }
}
