#pragma once

#include "core/windows/popups.h"

// A panel of the 3D table: it springs up and shrinks away more slowly than the app's popups.
class TablePanel : public PopupMotion {
    Q_OBJECT
    QML_CONTROLLER

public:
    static constexpr Seconds kMotionTime = 600ms;

    explicit TablePanel(Clock& clock) : PopupMotion(clock) { closeTime_ = kMotionTime; }

    Q_INVOKABLE void buttonclick() { Grow(0s, kMotionTime); }
    Q_INVOKABLE void buttoncancel() { ClosePanel(); }
};
