#pragma once

#include <QQuaternion>

#include <QMatrix4x4>

#include "engine/actor.h"
#include "engine/row_model.h"

// One side of a die as the player sees it.
struct DieFace {
    int symbol = 0;
    QMatrix4x4 placing;  // Takes a square of DiceController::kSide around the origin to its place on screen.
    double facing = 0;   // 1 squarely towards the player; at 0 and below it is out of sight.
};
BOOST_DESCRIBE_STRUCT(DieFace, (), (symbol, placing, facing))

// A die with six symbols, which spins at its resting place and lands in a slot of its symbol's area.
class DiceController : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(DieFace, faces)
    PROPERTY(bool, shown)
    PROPERTY(int, symbol)  // Of the area that it goes to; 0 at rest.
    PROPERTY(int, slot)
    PROPERTY(double, travelled)  // From its resting place to the slot.

public:
    static constexpr int kSymbols = 6;
    static constexpr float kSide = 80;

    explicit DiceController(Clock& clock);

    void Spin() { motion_.Restart(Tumble()); }
    void Land(int side, int inSlot);
    // Puts it back and hides it.
    void SetOriginalPosition();
    void SetDiceSide(int side);

private:
    Routine Tumble();
    void Orient(const QQuaternion& orientation);

    QQuaternion orientation_;
    RoutineGroup motion_;
};
