#pragma once

#include <optional>

#include "engine/clock.h"

namespace roulette {

// The turning wheel and its ball, moved in steps of one length so that a spin takes the same time on every
// device.
class BallManager {
public:
    static constexpr std::chrono::milliseconds kStep = 20ms;

    enum class Event { None, Bounced, Settled };

    struct Pose {
        double wheel = 0;
        double ball = 0;
        double drop = 1;
        double hop = 0;
    };

    // Without a pocket the ball orbits until the next spin.
    void StartSpin(std::optional<int> pocket);
    Event Step();

    bool Spinning() const { return spinning_; }
    // The angles count on past a full turn, so that two poses can be blended.
    const Pose& Where() const { return pose_; }

private:
    // How far the ball still has to run to be over its pocket.
    double Gap() const;
    Event Drop();

    Pose pose_;
    bool spinning_ = false;
    std::optional<int> target_;
    Seconds sinceStart_{};
    std::optional<std::chrono::milliseconds> sinceDrop_;
    double dropGap_ = 0;
};

}  // namespace roulette
