#pragma once

#include "live/common/ring_table.h"

// Animal Roulette: a light runs round a ring of eight animals.
class AnimalRoulletManager : public RingTable {
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit AnimalRoulletManager(Services& services);

private:
    void Onanimalroulette_TimerResponse(const QString& text);
    void OnanimalrouletteStatus_statusResponse(const QString& text);

    Routine EndGame(Status closed);
    Routine GetResult(QString id);

    bool won_ = false;  // By the latest result that has come.
    double winamount_ = 0;
    RoutineGroup show_;
};
