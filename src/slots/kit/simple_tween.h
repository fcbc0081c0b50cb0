#pragma once

#include <QPointF>
#include <functional>
#include <map>
#include <vector>

#include "engine/actor.h"

// The kit's vocabulary for tweens, over the engine's clock, routines and eases.
namespace Quillon {

// The engine's eases; only the elastic ones are shaped differently here.
using EaseAnim = Ease;
double EaseFunc(EaseAnim ease, double progress);

enum class CancelCondition { AsIs, SetStartValue, SetEndValue };

// A tween that has been set off. It begins with the next frame, so that it can still be shaped.
class SimpleTweenObject {
public:
    SimpleTweenObject(int id, double from, double to, Seconds time)
        : ID(id), from_(from), to_(to), time_(time) {}

    SimpleTweenObject& SetEase(EaseAnim ease) {
        ease_ = ease;
        return *this;
    }
    SimpleTweenObject& SetDelay(Seconds delay) {
        delay_ = delay;
        return *this;
    }
    SimpleTweenObject& SetCycled() {
        cycled_ = true;
        return *this;
    }
    SimpleTweenObject& SetOnUpdate(std::function<void(double)> update) {
        update_ = std::move(update);
        return *this;
    }
    SimpleTweenObject& AddCompleteCallBack(std::function<void()> done) {
        done_.push_back(std::move(done));
        return *this;
    }

    const int ID;

private:
    friend class SimpleTween;

    double from_;
    double to_;
    Seconds time_;
    Seconds delay_{};
    EaseAnim ease_ = Ease::Linear;
    bool cycled_ = false;
    bool free_ = false;
    double value_ = from_;
    std::function<void(double)> update_ = [](double) {};
    std::vector<std::function<void()>> done_;
};

// The tweens of one object, which end with it.
class SimpleTween : public Actor {
public:
    using Actor::Actor;

    SimpleTweenObject& Value(double from, double to, Seconds time);
    void DelayAction(Seconds delay, std::function<void()> action) {
        Value(0, 1, delay).AddCompleteCallBack(std::move(action));
    }

    // The value is reported once more; with `onComplete` the completion actions run as well.
    void Cancel(int id, bool onComplete, CancelCondition condition = CancelCondition::AsIs);
    void Cancel(bool onComplete, CancelCondition condition = CancelCondition::AsIs);

    // The same as steps of a sequence.
    Routine Play(double from, double to, Seconds time, EaseAnim ease,
                 std::function<void(double)> update) const;
    Routine Move(Property<QPointF>& position, QPointF to, Seconds time, EaseAnim ease) const;
    Routine Pause(Seconds time) const { co_await Wait(time); }

private:
    Routine Run(std::shared_ptr<SimpleTweenObject> tween);

    int lastId_ = 0;
    std::map<int, std::shared_ptr<SimpleTweenObject>> busy_;
};

using TweenStep = std::function<Routine()>;

// Steps one after another.
class TweenSeq {
public:
    void Add(TweenStep step) { steps_.push_back(std::move(step)); }
    void OnComplete(std::function<void()> action) { complete_ = std::move(action); }

    void Start() { running_.Restart(Run(steps_, false)); }
    // Over and over, until it is broken. The completion action runs after each pass.
    void StartCycle() { running_.Restart(Run(steps_, !steps_.empty())); }
    void Break();
    bool IsComplete() const { return !running_.Running(); }

private:
    Routine Run(std::vector<TweenStep> steps, bool cycle) const;

    std::vector<TweenStep> steps_;
    std::function<void()> complete_;
    RoutineGroup running_;
};

// Steps side by side.
class ParallelTween {
public:
    void Add(Routine step) { steps_.push_back(std::move(step)); }
    Routine Start() { return All(std::exchange(steps_, {})); }

private:
    std::vector<Routine> steps_;
};

// A counter on screen, which runs up or down to each new figure.
class TweenIntValue {
public:
    TweenIntValue(Clock& clock, int initValue, Seconds minTweenTime, Seconds maxTweenTime, bool onlyPositive,
                  std::function<void(int)> onUpdate);

    void Tween(int newValue, int valuePerSecond);

private:
    int value_;
    Seconds shortest_;
    Seconds longest_;
    bool onlyPositive_;
    std::function<void(int)> onUpdate_;
    SimpleTween tweens_;
};

}  // namespace Quillon
