/*
 * Animates numbers frame by frame and chains such animations. Value() registers a tween in `busy_`
 * and starts Run(), which updates it until it ends or Cancel() marks it free; the map and the
 * routine share ownership, so either may let go first. TweenSeq plays steps in turn, and
 * TweenIntValue drives a whole-number counter with a SimpleTween.
 */
#include "slots/kit/simple_tween.h"

#include <cmath>

namespace Quillon {

double EaseFunc(EaseAnim ease, double progress) {
    const double p = progress;
    const double q = p - 0.5;
    switch (ease) {
        case Ease::InElastic:
            // Reaches 1 at the end, where the factor becomes 0. The test for 0 avoids a division
            // by zero.
            return p == 0 ? 0 : (0.04 - 0.04 / p) * std::sin(25 * p) + 1;
        case Ease::OutElastic:
            return p == 1 ? 0 : 0.04 * p / (p - 1) * std::sin(25 * (p - 1));
        case Ease::InOutElastic:
            if (q == 0) return 0;
            return q < 0 ? std::sin(50 * q) * (0.01 / q + 0.02) : (0.02 - 0.01 / q) * std::sin(50 * q) + 1;
        default:
            return QEasingCurve(ease).valueForProgress(p);
    }
}

SimpleTweenObject& SimpleTween::Value(double from, double to, Seconds time) {
    const auto tween = std::make_shared<SimpleTweenObject>(++lastId_, from, to, time);
    busy_[tween->ID] = tween;
    Start(Run(tween));
    return *tween;
}

Routine SimpleTween::Run(std::shared_ptr<SimpleTweenObject> tween) {
    Seconds start = Now();
    // `free_` is read after the wait, so a tween cancelled in between gets no further update from
    // here.
    while (co_await NextFrame(), !tween->free_) {
        const Seconds run = Now() - start - tween->delay_;
        if (run <= 0s) continue;
        const bool over = run >= tween->time_;
        tween->value_ = over
                            ? tween->to_
                            : std::lerp(tween->from_, tween->to_, EaseFunc(tween->ease_, run / tween->time_));
        tween->update_(tween->value_);
        if (!over) continue;

        tween->free_ = tween->free_ || !tween->cycled_;
        // Removed before the actions run, so that one which calls Cancel() does not meet this
        // tween again.
        if (tween->free_) busy_.erase(tween->ID);
        for (const auto& done : tween->done_) done();
        if (tween->free_) break;
        // Offsets the delay, so only the first pass waits: `run` starts again from 0.
        start = Now() - tween->delay_;
    }
}

void SimpleTween::Cancel(int id, bool onComplete, CancelCondition condition) {
    const auto entry = busy_.extract(id);
    if (!entry) return;
    SimpleTweenObject& tween = *entry.mapped();
    tween.free_ = true;
    if (condition == CancelCondition::SetStartValue) tween.value_ = tween.from_;
    if (condition == CancelCondition::SetEndValue) tween.value_ = tween.to_;
    tween.update_(tween.value_);
    if (!onComplete) return;
    for (const auto& done : tween.done_) done();
}

void SimpleTween::Cancel(bool onComplete, CancelCondition condition) {
    // Goes through a copy, since each call takes its entry out of `busy_`.
    for (const auto& [id, tween] : std::map(busy_)) Cancel(id, onComplete, condition);
}

Routine SimpleTween::Play(double from, double to, Seconds time, EaseAnim ease,
                          std::function<void(double)> update) const {
    return Tween(time, Ease::Linear,
                 [=](double t) { update(t == 1 ? to : std::lerp(from, to, EaseFunc(ease, t))); });
}

Routine SimpleTween::Move(Property<QPointF>& position, QPointF to, Seconds time, EaseAnim ease) const {
    // The starting point is read when Move() is called. `position` is held by reference and must
    // outlive the routine.
    return Play(0, 1, time, ease,
                [&position, from = position(), to](double t) { position = from + (to - from) * t; });
}

void TweenSeq::Break() {
    running_.Stop();
    steps_.clear();
}

// The steps are a copy, so a later Add() does not reach a running sequence. StartCycle() asks for
// a cycle only when there are steps, as an empty one would loop without ever waiting.
Routine TweenSeq::Run(std::vector<TweenStep> steps, bool cycle) const {
    // A cycling sequence plays until it is broken off, which ends this routine.
    do {  // NOLINT(bugprone-infinite-loop)
        for (const TweenStep& step : steps) co_await step();
        if (complete_) complete_();
    } while (cycle);
}

TweenIntValue::TweenIntValue(Clock& clock, int initValue, Seconds minTweenTime, Seconds maxTweenTime,
                             bool onlyPositive, std::function<void(int)> onUpdate)
    : value_(initValue),
      shortest_(minTweenTime),
      longest_(maxTweenTime),
      onlyPositive_(onlyPositive),
      onUpdate_(std::move(onUpdate)),
      tweens_(clock) {}

void TweenIntValue::Tween(int newValue, int valuePerSecond) {
    // Leaves `value_` where the old count stood, and the new one goes on from there.
    tweens_.Cancel(false);
    const double change = double(newValue) - value_;
    if (onlyPositive_ && change <= 0) return onUpdate_(value_ = newValue);

    // A rate below 1 counts as 1, which avoids a division by zero. A change of 500 at 100 a second
    // takes 5 seconds, cut to 3 if `longest_` is 3.
    const Seconds time(std::abs(change) / std::max(valuePerSecond, 1));
    tweens_.Value(value_, newValue, std::max(std::min(time, longest_), shortest_))
        .SetOnUpdate([this](double value) { onUpdate_(value_ = static_cast<int>(std::nearbyint(value))); });
}

}  // namespace Quillon
