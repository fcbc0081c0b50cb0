#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

#include "engine/clock.h"

// Follows the wall clock, `speed` times as fast. It sleeps until the next due time, and takes part in the
// window's frames only while something waits for one.
class RealTimeClock final : public Clock {
public:
    explicit RealTimeClock(double speed = 1);

private:
    // Being an animation puts the frames in step with the display.
    class Frames final : public QAbstractAnimation {
    public:
        explicit Frames(RealTimeClock& clock) : clock_(clock) {}
        int duration() const override { return -1; }
        void Run(bool wanted);

    private:
        void updateCurrentTime(int) override;

        RealTimeClock& clock_;
        bool starting_ = false;
    };

    Time Reading() const override;
    void ScheduleChanged() override;

    double speed_;
    QElapsedTimer wall_;
    QTimer alarm_;
    Frames frames_{*this};
};
