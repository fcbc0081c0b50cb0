#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

// The one source of time for routines and tweens. By itself it stands still until Advance is called, which is
// how tests step it; RealTimeClock makes it follow the wall clock.
class Clock {
public:
    // Whole microseconds, so that ten waits of 0.1 s are exactly one of 1 s.
    using Time = std::chrono::microseconds;
    using Action = std::function<void()>;

    struct Ticket {
        std::optional<Time> due;  // None: at the next frame.
        std::uint64_t number = 0;
    };

    virtual ~Clock() = default;

    Time Now() const;

    Ticket After(Seconds delay, Action action);
    Ticket AtNextFrame(Action action);
    void Cancel(const Ticket& ticket);

    // Runs what falls due within the step, each at its own moment, and then one frame.
    void Advance(Seconds step);

    bool Idle() const { return timed_.empty() && frame_.empty(); }

protected:
    // The time outside Advance. A clock that rests while nothing waits catches up here.
    virtual Time Reading() const { return now_; }
    virtual void ScheduleChanged() {}

    void RunDueUntil(Time time);
    void RunFrame();
    bool WantsFrames() const { return !frame_.empty(); }
    std::optional<Time> NextDue() const;

private:
    Time now_{};
    bool running_ = false;
    std::uint64_t issued_ = 0;
    std::map<std::pair<Time, std::uint64_t>, Action> timed_;
    std::map<std::uint64_t, Action> frame_;
};
