/*
 * Turns the seconds left into the fill of a ring and a red blinking flag. Each SetTimer call
 * updates the fill, which the blinking routine reads to know when to end.
 */
#pragma once

#include <algorithm>

#include "engine/actor.h"

// The betting time as a ring that blinks red in its last seconds.
class TimerFillController : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(double, fillAmount, 1)
    PROPERTY(bool, red)

public:
    static constexpr Seconds kTotalTime = 15s;
    static constexpr Seconds kWarningTime = 5s;

    using Actor::Actor;

    void SetTimer(Seconds currentTime) {
        // 7.5 s gives 0.5; anything above 15 s stays at a full ring. Set before Blink starts,
        // since its loop tests this value.
        fillAmount = std::clamp(currentTime / kTotalTime, 0.0, 1.0);
        if (currentTime > kWarningTime) {
            // Stopping may cut the routine off in its red half, so red is cleared by hand.
            blink_.Stop();
            // Exactly 5 s already blinks. A running blink is left alone, so that new timer values
            // do not restart its rhythm.
            red = false;
        } else if (!blink_.Running()) {
            blink_.Start(Blink());
        }
    }

private:
    Routine Blink() {
        // Tested once a second, so at zero the current blink still finishes and leaves red off.
        while (fillAmount() > 0) {
            red = true;
            co_await Wait(500ms);
            red = false;
            co_await Wait(500ms);
        }
    }

    RoutineGroup blink_;
};
