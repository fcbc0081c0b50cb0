#include "core/windows/popups.h"

void PopupMotion::Grow(Seconds delay, Seconds duration) {
    StopAllRoutines();
    Start(ScaleIn(delay, duration));
}

void PopupMotion::ClosePanel() {
    if (!open()) return;
    StopAllRoutines();
    Start(ScaleOut());
}

Routine PopupMotion::ScaleIn(Seconds delay, Seconds duration) {
    scale = 0;
    shown = true;
    open = true;
    if (delay > 0s) co_await Wait(delay);
    co_await Tween(scale, 1, duration, Ease::OutBack);
}

Routine PopupMotion::ScaleOut() {
    open = false;
    co_await Tween(scale, 0, closeTime_, Ease::InBack);
    shown = false;
}
