#pragma once

#include "engine/actor.h"

// Where wheel and ball are, as the view of either table draws them. Angles are degrees, clockwise from the
// top.
class RouletteWheel : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(double, turn)
    PROPERTY(double, ballAngle)
    PROPERTY(double, ballDrop, 1)  // From 0 on the rim to 1 in the pockets.
    PROPERTY(double, ballHop)      // From 0 to 1, the top of a bounce.
    PROPERTY(double, closeUp)      // From 0 in its place on the table to 1, where it fills the screen.

public:
    using Actor::Actor;
};
