#pragma once

#include "engine/actor.h"

// One popup's coming and going, as PopupFrame shows it. A new motion takes over from the one that runs and
// always aims at full size or at none, so no interruption leaves a popup shrunk.
class PopupMotion : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, shown)
    PROPERTY(bool, open)  // Shown and not on its way out: the screen behind is dimmed and the controls work.
    PROPERTY(double, scale)

public:
    using Actor::Actor;

    // Scales it out and hides it; what its close button does.
    Q_INVOKABLE void ClosePanel();

protected:
    void Grow(Seconds delay, Seconds duration);
    // How long ClosePanel takes.
    Seconds closeTime_ = 200ms;

private:
    Routine ScaleIn(Seconds delay, Seconds duration);
    Routine ScaleOut();
};

// A popup that springs up at once.
class PopUpUtil : public PopupMotion {
    Q_OBJECT
    QML_CONTROLLER

public:
    using PopupMotion::PopupMotion;

    Q_INVOKABLE void ButtonClick() { Grow(0s, 300ms); }
    Q_INVOKABLE void ButtonCancel() { ClosePanel(); }
};

// A popup that waits a moment before it springs up.
class OpenPopup : public PopupMotion {
    Q_OBJECT
    QML_CONTROLLER

public:
    using PopupMotion::PopupMotion;

    Q_INVOKABLE void StartAnimation() { Grow(200ms, 200ms); }
    Q_INVOKABLE void CloseAnimation() { ClosePanel(); }
};
