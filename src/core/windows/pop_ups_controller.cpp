#include "core/windows/pop_ups_controller.h"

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
    co_await fader.FadeIn();
    controlsActive = true;
    isVisible = true;
    Q_EMIT OpenEvent();
}

Routine PopUpsController::FadeOut() {
    co_await fader.FadeOut();
    isVisible = false;
    Q_EMIT CloseEvent();
}
