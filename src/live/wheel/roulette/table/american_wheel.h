#pragma once

#include "core/audio_manager.h"
#include "live/wheel/roulette/roulette_wheel.h"
#include "live/wheel/roulette/table/ball_manager.h"

// The 3D table's wheel, which never stops turning, and the camera that goes to it for a spin.
class AmericanWheel : public RouletteWheel {
    Q_OBJECT
    QML_CONTROLLER

public:
    AmericanWheel(Clock& clock, AudioManager& audio);

    // Without a pocket the ball never settles.
    void Spin(std::optional<int> pocket);
    bool Spinning() const { return ball_.Spinning(); }
    void GoToOrigin() { camera_.Restart(MoveCamera(0, 450ms)); }

Q_SIGNALS:
    void settled(int pocket);

private:
    Routine Turn();
    Routine MoveCamera(double to, Seconds delay);

    AudioManager& audio_;
    roulette::BallManager ball_;
    int pocket_ = 0;
    RoutineGroup camera_;
};
