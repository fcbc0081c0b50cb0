#include "core/windows/pop_ups_controller.h"

namespace {

constexpr Seconds kFadeTime = 200ms;

}  // namespace

void PopUpsController::ShowWindow(bool playSound) {
    if (phase_ != Phase::New) return;
    phase_ = Phase::Opened;
    if (playSound) audio_.ButtonClick();
    Start(FadeIn());
}

void PopUpsController::CloseWindow(bool playSound) {
    if (std::exchange(phase_, Phase::Closed) == Phase::Closed) return;
    controlsActive = false;
    if (playSound) audio_.ButtonClick();
    StopAllRoutines();
    Start(FadeOut());
}

Routine PopUpsController::FadeIn() {
    co_await Tween(opacity, 1, kFadeTime, Ease::Linear);
    controlsActive = true;
    isVisible = true;
    Q_EMIT OpenEvent();
}

Routine PopUpsController::FadeOut() {
    co_await Tween(opacity, 0, kFadeTime, Ease::Linear);
    isVisible = false;
    Q_EMIT CloseEvent();
}
