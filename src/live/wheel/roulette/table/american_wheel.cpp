/*
 * Advances BallManager in fixed steps from one endless routine, started by the constructor, and
 * publishes its poses as the properties that the view draws. Spin only launches the ball, camera
 * and sound; the end of the spin is reported later, through settled.
 */
#include "live/wheel/roulette/table/american_wheel.h"

#include <cmath>

#include "engine/log.h"

using roulette::BallManager;

AmericanWheel::AmericanWheel(Clock& clock, AudioManager& audio) : RouletteWheel(clock), audio_(audio) {
    Start(Turn());
}

void AmericanWheel::Spin(std::optional<int> pocket) {
    LogDebug("Spin American");
    // The 0 is only a filler: without a pocket the ball never drops, so settled is not emitted.
    pocket_ = pocket.value_or(0);
    ball_.StartSpin(pocket);
    camera_.Restart(MoveCamera(1, 0s));
    audio_.PlayWheelSound();
}

Routine AmericanWheel::MoveCamera(double to, Seconds delay) {
    co_await Wait(delay);
    co_await Tween(closeUp, to, 1s, Ease::InOutSine);
}

// A frame shows a blend of the last two steps, or the motion would judder wherever frames and steps differ.
Routine AmericanWheel::Turn() {
    BallManager::Pose before = ball_.Where();
    for (Seconds stepped = Now();; co_await NextFrame()) {
        // With steps of 20 ms, a frame 50 ms on takes two steps and leaves 10 ms, a blend of 0.5.
        for (; stepped + BallManager::kStep <= Now(); stepped += BallManager::kStep) {
            before = ball_.Where();
            const BallManager::Event event = ball_.Step();
            if (event == BallManager::Event::Bounced) audio_.PlayEffect("ball-bounce.wav");
            if (event == BallManager::Event::Settled) Q_EMIT settled(pocket_);
        }
        const auto blend = [&](double BallManager::Pose::* part) {
            return std::lerp(before.*part, ball_.Where().*part, (Now() - stepped) / BallManager::kStep);
        };
        // Wrapping comes after blending; the other way round, 359 to 361 would blend backwards
        // through the whole circle.
        turn = std::fmod(blend(&BallManager::Pose::wheel), 360);
        ballAngle = std::fmod(blend(&BallManager::Pose::ball), 360);
        ballDrop = blend(&BallManager::Pose::drop);
        ballHop = blend(&BallManager::Pose::hop);
    }
}
