/*
 * Builds one reel and turns it. Positions are sectors that count upwards, and remainders turn them
 * into a tile and a tape entry, so the tape and the cylinder may differ in length. A spin plays
 * wind-up, main turn and settling through one callback, which sets the angle and writes symbols
 * just ahead of the window. The resting sector moves on only at the end, so until then row lookups
 * refer to the old position.
 */
#include "slots/kit/slot_group_behavior.h"

#include <cmath>

#include "engine/random.h"

namespace Quillon {
namespace {

constexpr double kWidestSpread = 0.2;
constexpr double kWidestSwing = 10;
constexpr int kHiddenTilesAhead = 2;

Seconds Spread(Seconds time, double share) {
    // The share is limited, so the factor stays between 0.8 and 1.2: 4 s with a share of 0.1 gives
    // 3.6 to 4.4 s.
    share = std::clamp(share, 0.0, kWidestSpread);
    return std::max(time, Seconds()) * RandomBetween(1 - share, 1 + share);
}

Seconds SwingTime(Seconds time) {
    return std::clamp<Seconds>(time, 0s, 1s);
}

}  // namespace

SlotGroupBehavior::SlotGroupBehavior(Clock& clock, const ReelSettings& settings, int tileCount,
                                     int windowSize)
    : Actor(clock), symbOrder(settings.symbOrder), settings_(settings), windowSize_(windowSize) {
    anglePerTileDeg = 360.0 / tileCount;
    if (settings.randomStartPosition) restingSector_ = RandomIndex(int(symbOrder.size()));
    rotation = -restingSector_ * anglePerTileDeg();

    for (int i = 0; i < tileCount; ++i) slotSymbols.Append({&tiles_.emplace_back(clock)});
    for (int row = 0; row < tileCount; ++row)
        GetSymbol(row).symbol = symbOrder[(restingSector_ + row) % symbOrder.size()];
    nextSector_ = restingSector_ + windowSize + kHiddenTilesAhead;
}

std::vector<int> SlotGroupBehavior::SymbolsOnShow() {
    std::vector<int> symbols;
    symbols.reserve(windowSize_);
    for (int row = 0; row < windowSize_; ++row) symbols.push_back(GetSymbol(row).symbol());
    return symbols;
}

int SlotGroupBehavior::TilesToNextSymb(int nextOrderPosition) const {
    const int ahead = nextOrderPosition - CurrOrderPosition();
    return ahead > 0 ? ahead : ahead + int(symbOrder.size());
}

void SlotGroupBehavior::WrapSymbolTape(double turnedDegrees) {
    const int passed = int(std::nearbyint(turnedDegrees / anglePerTileDeg()));
    // A loop is needed because one update may turn the reel by several tiles. With a window of 3
    // and a start at sector 0, sector 5 gets its symbol when the first tile counts as passed.
    for (; nextSector_ < restingSector_ + passed + windowSize_ + kHiddenTilesAhead; ++nextSector_) {
        tiles_[nextSector_ % tiles_.size()].symbol = symbOrder[nextSector_ % symbOrder.size()];
    }
}

Routine SlotGroupBehavior::NextRotateCylinderEase(SpinMotion motion, int nextOrderPosition) {
    // From entry 15 of a tape of 20 to entry 0 is 5 tiles, and a multiplier of 1 adds 20. With 16
    // tiles of 22.5 degrees, those 25 tiles are 562.5 degrees, and sector 15 becomes 40, which is
    // entry 0.
    const int tiles =
        TilesToNextSymb(nextOrderPosition) + int(symbOrder.size()) * std::max(motion.spinSpeedMultiplier, 0);
    const double angleX = tiles * anglePerTileDeg();
    const double windUp = std::clamp(motion.inRotAngle, 0.0, kWidestSwing);
    const double overshoot = std::clamp(motion.outRotAngle, 0.0, kWidestSwing);
    const Seconds mainTime = std::max(settings_.addRotateTime, Seconds()) +
                             Spread(motion.mainRotateTime, motion.mainRotateTimeRandomize);

    const auto turnTo = [this, angleX, rest = rotation()](double turned) {
        rotation = rest - turned;
        // Wind-up goes below 0 and settling goes past angleX. The clamp lets them move the angle
        // without taking further symbols from the tape.
        WrapSymbolTape(std::clamp(turned, 0.0, angleX));
    };
    co_await Wait(Spread(settings_.spinStartDelay, settings_.spinStartRandomize));
    co_await tweens_.Play(0, -windUp, SwingTime(motion.inRotTime), motion.inRotType, turnTo);
    co_await tweens_.Play(-windUp, angleX + overshoot, mainTime, motion.mainRotateType, turnTo);
    co_await tweens_.Play(angleX + overshoot, angleX, SwingTime(motion.outRotTime), motion.outRotType,
                          turnTo);
    restingSector_ += tiles;
}

}  // namespace Quillon
