/*
 * Turns the selection, drawing and flashing of one payline into properties for the view. A short
 * burn, a flash and a highlight each run on a timer of their own. The burn and SetLineVisible()
 * both write `drawn`, so the latter stops the burn first.
 */
#include "slots/kit/line_behavior.h"

#include <cmath>
#include <numbers>

namespace Quillon {
namespace {

constexpr Seconds kBurnTime = 1050ms;
constexpr Seconds kFlashPeriod = 1s;

}  // namespace

LineBehavior::LineBehavior(Clock& clock, int lineNumber, const std::vector<int>& path) : Actor(clock) {
    number = lineNumber;
    rows = QList<int>(path.begin(), path.end());
}

void LineBehavior::Select(bool burn, Seconds burnDelay) {
    if (isSelected()) return;
    isSelected = true;
    if (burn) burn_.Restart(LineBurn(burnDelay));
}

void LineBehavior::DeSelect() {
    isSelected = false;
    SetLineVisible(false);
}

Routine LineBehavior::LineBurn(Seconds delay) {
    co_await Wait(delay);
    drawn = true;
    co_await Wait(kBurnTime);
    drawn = false;
}

void LineBehavior::SetLineVisible(bool visible) {
    burn_.Stop();
    drawn = visible;
}

void LineBehavior::LineFlashing(bool flashing) {
    // The start value is phase 0, so the last update sets alpha to (1 + 1) / 2 = 1 and the line is
    // left fully opaque.
    flash_.Cancel(false, CancelCondition::SetStartValue);
    winText = flashing && win && win->prize.pay > 0 ? QString::number(win->prize.pay) : QString();
    if (!flashing) return;
    flash_.Value(0, 2 * std::numbers::pi, kFlashPeriod).SetCycled().SetOnUpdate([this](double phase) {
        alpha = (std::cos(phase) + 1) / 2;
    });
}

void LineBehavior::Highlight(Seconds time) {
    // An earlier timer left running would end the new highlight too soon.
    highlight_.Cancel(false);
    highlighted = time > 0s;
    highlight_.DelayAction(time, [this] { highlighted = false; });
}

}  // namespace Quillon
