#pragma once

#include "core/controller.h"

// A card that lies in one place and is turned over there.
class CardSlot : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, face)
    PROPERTY(double, turn)  // 0 face down, 180 face up.

public:
    using Controller::Controller;

    // A code without a picture turns the card all the same, and it shows a back again.
    Routine TurnUp(QString code, Seconds time, Ease ease = Ease::Linear);
    Routine TurnDown(Seconds time, Ease ease = Ease::Linear);
};
