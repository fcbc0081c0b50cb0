#pragma once

#include "engine/actor.h"
#include "live/wheel/aviator/aviator_records.h"

// What the sky shows: the wait, the climb and the blast. The plane's place and the axes' scroll follow from
// `elapsed`.
class AviatorFlight : public Actor {
    Q_OBJECT
    QML_CONTROLLER

public:
    enum Phase { Waiting, Flying, Blasted };
    Q_ENUM(Phase)

    PROPERTY(Phase, phase, Waiting)
    PROPERTY(double, elapsed)
    PROPERTY(double, multiplier, 1)
    PROPERTY(double, blast)    // The explosion's progress, from 0 to 1.
    PROPERTY(int, countdown)   // 0 until the server has named one.
    PROPERTY(double, scenery)  // How far the background has drifted, from 0 to 1.

public:
    using Actor::Actor;

    // Ends with the frame that shows the flight's last multiplier.
    Routine Climb(aviator::AviatorGameData flight);
    void burstanim();
    void DriftScenery();
    // The server's seconds. They show at once only until a flight has been seen; after one, the countdown
    // takes them up when the blast has faded.
    void SetTime(const QString& seconds);

private:
    Routine Reset();
    bool ShowCountdown(int seconds);

    int time_ = 0;
    bool gameStart_ = false;
    RoutineGroup reset_;
    RoutineGroup drift_;
};
