/*
 * Turns elapsed wall time into clock time and runs due work from two sources: a single-shot timer
 * set for the next due time, and an animation that ticks while frames are wanted. Both run what is
 * due and then call ScheduleChanged, which sets the two up again.
 */
#include "engine/real_time_clock.h"

#include <QScopedValueRollback>
#include <algorithm>

RealTimeClock::RealTimeClock(double speed) : speed_(speed) {
    wall_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] {
        RunDueUntil(Reading());
        ScheduleChanged();
    });
}

Clock::Time RealTimeClock::Reading() const {
    return std::chrono::round<Time>(std::chrono::nanoseconds(wall_.nsecsElapsed()) * speed_);
}

void RealTimeClock::ScheduleChanged() {
    frames_.Run(WantsFrames());
    if (const auto due = NextDue()) {
        // Dividing by the speed gives wall time: 3 s ahead at speed 2 is a wait of 1500 ms.
        // Rounding up keeps the alarm from being set short of the due time. A wait cut to one hour
        // ends early, and the alarm is then set again for the rest.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>((*due - Reading()) / speed_);
        alarm_.start(std::clamp<std::chrono::milliseconds>(wait, 0ms, 1h));
    } else {
        alarm_.stop();
    }
}

void RealTimeClock::Frames::Run(bool wanted) {
    if (wanted == (state() == Running)) return;
    // An animation ticks once from inside start(), which would resume a routine that is still suspending.
    const QScopedValueRollback starting(starting_, true);
    wanted ? start() : stop();
}

void RealTimeClock::Frames::updateCurrentTime(int) {
    if (starting_) return;
    clock_.RunDueUntil(clock_.Reading());
    clock_.RunFrame();
    clock_.ScheduleChanged();
}
