#pragma once

#include <QPointF>
#include <QSizeF>

#include "engine/actor.h"

// One direction of a window's animation.
struct WindowMotion {
    enum class WinAnimType { AlphaFade, Move, Scale };
    enum class Position {
        LeftMiddleOut,
        RightMiddleOut,
        MiddleBottomOut,
        MiddleTopOut,
        LeftMiddleIn,
        RightMiddleIn,
        MiddleBottomIn,
        MiddleTopIn,
        CustomPosition,
        AsIs,
        Center,
    };
    enum class ScaleType { CenterXY, CenterX, CenterY, Top, Bottom, Left, Right };

    WinAnimType type = WinAnimType::AlphaFade;
    Seconds time = 200ms;
    QEasingCurve ease;
    Position toPosition = Position::AsIs;
    QPointF customPosition;  // From the middle of the stage, like every position here.
    ScaleType scaleType = ScaleType::CenterXY;
};

// Brings a window's panel, which stands in the middle of the stage, in and out. WindowPanel.qml follows it.
class GuiFader_v2 : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QSizeF, panelSize, {480, 240})
    PROPERTY(double, alpha, 1)
    PROPERTY(QPointF, offset)
    PROPERTY(QPointF, stretch, {1, 1})
    PROPERTY(QPointF, pivot, {0.5, 0.5})

public:
    using Actor::Actor;

    Routine FadeIn();
    Routine FadeOut();

    WindowMotion inAnim;
    WindowMotion outAnim;

private:
    // `presence` runs from 0, gone, to 1, in place.
    void Apply(const WindowMotion& motion, double presence);
    QPointF PlaceOf(const WindowMotion& motion) const;
};
