#pragma once

#include <optional>

#include "live/wheel/roulette/roulette_wheel.h"

// The flat table's wheel: it comes forward, plays a scripted spin and goes back.
class RotateRoulette : public RouletteWheel {
    Q_OBJECT
    QML_CONTROLLER

public:
    using RouletteWheel::RouletteWheel;

    // Without a pocket the ball stays on the rim.
    Routine Play(std::optional<int> pocket);

private:
    Routine RotateBall(std::optional<int> pocket);
};
