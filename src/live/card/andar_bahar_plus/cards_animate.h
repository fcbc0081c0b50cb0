#pragma once

#include <QList>

#include "engine/actor.h"

// A card shown as a reel of three, which spins and stops on it.
class CardsAnimate : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QList<double>, heights, StopPositions())  // Of the top, middle and bottom card, upwards.
    PROPERTY(QString, middle)                          // The middle card's picture; empty for its back.

public:
    static constexpr Seconds kAnimationDuration = 2s;

    using Actor::Actor;

    void StartSlotAnimation(const QString& main_card) { spin_.Restart(Spin(main_card)); }
    void SetMiddleSprite(const QString& main_card) { middle = main_card; }

private:
    static QList<double> StopPositions() { return {160, 0, -160}; }

    Routine Spin(QString main_card);

    RoutineGroup spin_;
};
