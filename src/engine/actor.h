#pragma once

#include <QEasingCurve>
#include <QObject>
#include <functional>
#include <memory>

#include "engine/clock.h"
#include "engine/property.h"
#include "engine/task.h"

using Ease = QEasingCurve::Type;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Awaited, it suspends for a time; an empty time lasts until the next frame.
class [[nodiscard]] Delay {
public:
    Delay(Clock& clock, Seconds time) : clock_(clock), time_(time) {}
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;
    ~Delay() { clock_.Cancel(ticket_); }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        ticket_ = clock_.After(time_, Resumer(frame));
    }
    void await_resume() const noexcept {}

private:
    Clock& clock_;
    Seconds time_;
    Clock::Ticket ticket_;
};

// An object that does things over time. Its routines end with it, so none resumes into an object that is
// gone. A sequence is a routine that awaits one step after another; steps that run together go through All.
class Actor : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Actor(Clock& clock) : clock_(clock) {}
    ~Actor() override;

    void Start(Routine routine) { routines_.Start(std::move(routine)); }
    void StopAllRoutines() { routines_.Stop(); }

protected:
    Clock& GetClock() const { return clock_; }
    Seconds Now() const { return clock_.Now(); }
    Delay Wait(Seconds time) const { return {clock_, time}; }
    Delay NextFrame() const { return {clock_, 0s}; }
    // Looks once a frame.
    Routine WaitUntil(std::function<bool()> condition) const;

    // Never runs once the actor is gone: it is one of its routines.
    void After(Seconds delay, std::function<void()> action);

    // Calls `apply` now and in every frame with the eased progress, the last time with exactly 1.
    Routine Tween(Seconds duration, Ease ease, std::function<void(double)> apply) const;

    template <class T>
    Routine Tween(Property<T>& property, std::type_identity_t<T> to, Seconds duration,
                  Ease ease = kDefaultEase) const {
        const T from = property();
        co_await Tween(duration, ease, [&](double t) { property = from * (1 - t) + to * t; });
    }

    // Holds a flag up until the enclosing routine ends, be it by a failure or by being stopped:
    //     if (sending()) co_return;
    //     const auto guard = Raise(sending);
    // Only for routines given to Start. A RoutineGroup member says Running() for itself.
    [[nodiscard]] std::shared_ptr<void> Raise(Property<bool>& flag) const;

private:
    Routine CallAfter(Seconds delay, std::function<void()> action) const;

    Clock& clock_;
    std::shared_ptr<void> alive_ = std::make_shared<char>();
    RoutineGroup routines_;
};
