#pragma once

#include "engine/actor.h"
#include "engine/log.h"

// A light that runs round a ring of lamps.
class LampChase : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, currentIndex, kDark)

public:
    static constexpr int kLamps = 8;
    static constexpr int kDark = -1;

    using Actor::Actor;

    // Runs the full laps, and stops in the next on the lamp of the result, which counts from 1. After the
    // laps of a result that has no lamp, all are dark.
    Routine HighlightSequence(QString result, int laps, Seconds step) {
        const int stop = result.toInt() - 1;
        const bool onRing = stop >= 0 && stop < kLamps;
        if (!onRing) LogWarning("No lamp for the result " + result);
        for (int passed = 0; passed < laps * kLamps + (onRing ? stop : 0); ++passed) {
            currentIndex = passed % kLamps;
            co_await Wait(step);
        }
        currentIndex = onRing ? stop : kDark;
    }
};
