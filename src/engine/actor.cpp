#include "engine/actor.h"

Actor::~Actor() {
    // The derived class's members are gone by now; the routines must not lower flags among them.
    alive_.reset();
    routines_.Stop();
}

Routine Actor::WaitUntil(std::function<bool()> condition) const {
    while (!condition()) co_await NextFrame();
}

void Actor::After(Seconds delay, std::function<void()> action) {
    Start(CallAfter(delay, std::move(action)));
}

Routine Actor::CallAfter(Seconds delay, std::function<void()> action) const {
    co_await Wait(delay);
    action();
}

Routine Actor::Tween(Seconds duration, Ease ease, std::function<void(double)> apply) const {
    const QEasingCurve curve(ease);
    const Clock::Time start = clock_.Now();
    for (Seconds elapsed = 0s; elapsed < duration; elapsed = clock_.Now() - start) {
        apply(curve.valueForProgress(elapsed / duration));
        co_await NextFrame();
    }
    apply(1);
}

std::shared_ptr<void> Actor::Raise(Property<bool>& flag) const {
    flag = true;
    return {nullptr, [&flag, alive = std::weak_ptr(alive_)](void*) {
                if (!alive.expired()) flag = false;
            }};
}
