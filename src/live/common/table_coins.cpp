/*
 * Moves coins between named spots by giving each a queue of timed legs. Throw(), TakeBack() and
 * SendAway() only edit those queues and call Wake(); the single Fly() routine then advances all
 * coins once a frame, drops those that have finished leaving, emits moved() and runs the arrival
 * callbacks. The two round endings differ only in the legs that they hand to SendAway(). Fly()
 * ends when nothing moves, so each change that needs animation has to wake it.
 */
#include "live/common/table_coins.h"

#include "engine/random.h"
#include "live/common/crowd.h"

namespace {

constexpr Seconds kThrowTime = 800ms;
constexpr Seconds kSettleTime = 200ms;
constexpr Seconds kGatherTime = 600ms;
constexpr Seconds kQuickestGathering = 500ms;
constexpr Seconds kSlowestGathering = 900ms;
constexpr Seconds kPayTime = 700ms;
constexpr double kThrownSize = 0.4 / 0.3;
constexpr double kMostTilt = 25;

}  // namespace

Spot Spot::RandomSeat() {
    return Seat(RandomIndex(Crowd::kSeats));
}

Spot Spot::Scattered() const {
    return {anchor, {RandomBetween(0.0, 1.0), RandomBetween(0.0, 1.0)}};
}

int TableCoins::Throw(int value, Spot from, int area) {
    coins_.push_back({
        .id = ++lastId_,
        .value = value,
        .from = std::move(from),
        .way = {{Spot::GetRandomPositionInCollider(area), kThrowTime}},
        .since = Now(),
        .angle = RandomBetween(-kMostTilt, kMostTilt),
    });
    Wake();
    return lastId_;
}

// Adds a leg behind those still to be flown. A resting coin's `since` is the time that it came to
// rest, so it is reset first, or the new leg would count as partly or wholly flown. An id no
// longer on the table is ignored.
void TableCoins::TakeBack(int id, Spot to) {
    const auto coin = std::ranges::find(coins_, id, &Coin::id);
    if (coin == coins_.end() || coin->leaving) return;
    // One still in the air lands first.
    if (coin->way.empty()) coin->since = Now();
    coin->way.push_back({std::move(to), kThrowTime});
    coin->leaving = true;
    Wake();
}

void TableCoins::Clear() {
    coins_.clear();
    Q_EMIT moved();
}

void TableCoins::SendAway(const std::function<std::deque<Leg>()>& plan) {
    for (Coin& coin : coins_) {
        if (coin.leaving) continue;
        // A coin still in the air starts its new way from the spot where its current leg would
        // have ended.
        if (!coin.way.empty()) coin.from = coin.way.front().to;
        coin.way = plan();
        coin.since = Now();
        coin.leaving = true;
        coin.fresh = false;
    }
    Wake();
}

void TableCoins::MoveAllCoinsIntoTop(const Spot& gather, const Spot& across, bool playerWon,
                                     std::function<void()> landed) {
    // The index steps forward while the rest closes up, so every other coin goes until the index
    // reaches half of what remains. Of nine coins, numbers 0, 2 and 4 go and six stay.
    for (std::size_t i = 0; i < coins_.size() / 2; ++i) coins_.erase(coins_.begin() + std::ptrdiff_t(i));

    const auto clatter = [this] { app.audio.PlayMultipleCoinDrop(); };
    int planned = 0;
    SendAway([&] {
        const bool first = planned == 0;
        const bool toPlayer = playerWon && planned < kMostCoinsToPlayer;
        ++planned;
        std::deque<Leg> way{
            {gather, kGatherTime},
            {across.Scattered(), kGatherTime},
            {toPlayer ? Spot::Player() : Spot::RandomSeat(), kPayTime, landed},
        };
        // The coins move as one, so the first one's clatter is that of all.
        if (first) way[0].arrived = way[1].arrived = clatter;
        return way;
    });
}

void TableCoins::CoinAnim(const Spot& gather, const Spot& across, std::function<bool()> playerWon) {
    // The count is shared because each coin's leg holds its own copy of this function. Only the
    // first ten to ask go to the player; later ones go to random seats.
    const auto winner = [playerWon = std::move(playerWon), paid = std::make_shared<int>(0)] {
        return playerWon() && ++*paid <= kMostCoinsToPlayer ? Spot::Player() : Spot::RandomSeat();
    };
    SendAway([&] {
        return std::deque<Leg>{
            {gather, RandomBetween(kQuickestGathering, kSlowestGathering)},
            {across.Scattered(), kPayTime},
            {.time = kPayTime, .decide = winner},
        };
    });
}

void TableCoins::Wake() {
    // A flight that is running picks up changed coins on its next pass, so a second one would move
    // them twice a frame.
    if (!flight_.Running()) flight_.Start(Fly());
}

Routine TableCoins::Fly() {
    for (bool anyMoving = true; anyMoving;) {
        co_await NextFrame();
        std::vector<std::function<void()>> arrivals;
        anyMoving = false;
        for (Coin& coin : coins_) anyMoving |= Advance(coin, arrivals);
        std::erase_if(coins_, [](const Coin& coin) { return coin.leaving && coin.way.empty(); });
        Q_EMIT moved();

        // Last, and followed by another pass, because they may throw or clear coins.
        for (const auto& arrived : arrivals) arrived();
        anyMoving |= !arrivals.empty();
    }
}

bool TableCoins::Advance(Coin& coin, std::vector<std::function<void()>>& arrivals) const {
    static const QEasingCurve ease(kDefaultEase);
    const Seconds now = Now();
    while (!coin.way.empty() && now - coin.since >= coin.way.front().time) {
        Leg& flown = coin.way.front();
        // Advancing by the leg's length, not to the present, carries a late frame over: 650 ms
        // into a 600 ms leg, the next leg is already 50 ms old. The loop lets one slow frame
        // finish several legs.
        coin.since += flown.time;
        coin.from = std::move(flown.to);
        if (flown.arrived) arrivals.push_back(std::move(flown.arrived));
        coin.way.pop_front();
        if (!coin.way.empty() && coin.way.front().decide) coin.way.front().to = coin.way.front().decide();
    }

    const Seconds elapsed = now - coin.since;
    const bool flying = !coin.way.empty();
    coin.progress = flying ? ease.valueForProgress(elapsed / coin.way.front().time) : 0;
    coin.fresh = coin.fresh && (flying || elapsed < kSettleTime);
    // A thrown coin flies a third larger and shrinks after landing: 100 ms into the 200 ms of
    // settling, its size is about 1.17.
    coin.size = !coin.fresh ? 1 : flying ? kThrownSize : std::lerp(kThrownSize, 1.0, elapsed / kSettleTime);
    return flying || coin.fresh;
}
