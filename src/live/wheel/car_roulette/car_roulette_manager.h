#pragma once

#include "live/common/ring_table.h"
#include "live/wheel/car_roulette/track_cars.h"

// Car Roulette: lamps and a car race round a track with a bay for each of eight cars.
class CarRouletteManager : public RingTable {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(ManageCar, car, app.clock, Track())
    PIECE(ManualCircularPathMovement, paceCar, app.clock, Track(), WarmUpLap())
    PROPERTY(bool, timerShown)

public:
    explicit CarRouletteManager(Services& services);

private:
    static LoopPath Track();
    static ManualCircularPathMovement::Run WarmUpLap();

    void OnCarroulette_TimerResponse(const QString& text);
    void OncarrouletteStatus_statusResponse(const QString& text);

    Routine Race(Status closed);
    Routine EndGame(GameData round);
    Routine GetResult(QString id);

    bool firstTimer_ = true;  // The next timer is the first of its round.
    bool won_ = false;        // By the latest result that has come.
};
