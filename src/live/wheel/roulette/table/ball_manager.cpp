#include "live/wheel/roulette/table/ball_manager.h"

#include <cmath>
#include <numbers>

#include "live/wheel/roulette/pockets.h"

namespace roulette {

namespace {

// Degrees a step. The wheel turns against the ball.
constexpr double kWheelSpeed = 0.3;
constexpr double kLaunchSpeed = 5;
constexpr double kApproachSpeed = 1.5;

constexpr Seconds kFreeRun = 5s;
constexpr Seconds kSlowing = 5s;
constexpr Seconds kDropTime = 1.3s;
constexpr auto kBounceSoundPause = 300ms;
constexpr int kJumps = 5;

// The ball leaves the rim between these distances from its pocket. Any closer, and it takes another lap.
constexpr double kFarthestDrop = 36;
constexpr double kNearestDrop = 5;

double OutQuad(double share) {
    return share * (2 - share);
}

}  // namespace

void BallManager::StartSpin(std::optional<int> pocket) {
    spinning_ = true;
    target_ = pocket;
    sinceStart_ = 0s;
    sinceDrop_.reset();
    pose_.drop = pose_.hop = 0;
}

BallManager::Event BallManager::Step() {
    pose_.wheel -= kWheelSpeed;
    if (!spinning_) {
        pose_.ball -= kWheelSpeed;
        return Event::None;
    }
    if (sinceDrop_) return Drop();

    sinceStart_ += kStep;
    const double slowed = target_ ? std::clamp((sinceStart_ - kFreeRun) / kSlowing, 0.0, 1.0) : 0;
    pose_.ball += std::lerp(kLaunchSpeed, kApproachSpeed, OutQuad(slowed));
    if (slowed == 1 && Gap() > kNearestDrop && Gap() <= kFarthestDrop) {
        sinceDrop_ = 0ms;
        dropGap_ = Gap();
    }
    return Event::None;
}

double BallManager::Gap() const {
    const double gap = std::fmod(pose_.wheel + PocketAngle(*target_) - pose_.ball, 360);
    return gap < 0 ? gap + 360 : gap;
}

// The ball slows as it closes in, while the pocket comes to meet it.
BallManager::Event BallManager::Drop() {
    const double closed = std::min(2 * dropGap_ / 180 + kWheelSpeed, dropGap_);
    dropGap_ -= closed;
    pose_.ball += closed - kWheelSpeed;

    *sinceDrop_ += kStep;
    const double share = std::min(*sinceDrop_ / kDropTime, 1.0);
    pose_.drop = OutQuad(share);
    pose_.hop = std::abs(std::sin(share * kJumps * std::numbers::pi)) * (1 - share);
    if (share < 1) return *sinceDrop_ % kBounceSoundPause == 0ms ? Event::Bounced : Event::None;

    spinning_ = dropGap_ > 0;
    return spinning_ ? Event::None : Event::Settled;
}

}  // namespace roulette
