#include "live/dice/jhandi_munda/dice_controller.h"

#include <cmath>

#include "engine/log.h"
#include "engine/random.h"

namespace {

// The orientation that shows each symbol, in degrees: a turn about z, then about x, then about y.
constexpr std::array<QVector3D, DiceController::kSymbols> diceRotations{{
    {-8, 0, 90},
    {-8, 180, 90},
    {0, 90, 90},
    {90, 180, 0},
    {90, -90, 0},
    {90, 90, 0},
}};

// The table is seen a little from above and aside, so that a die at rest still reads as a cube.
const QQuaternion kView = QQuaternion::fromEulerAngles(-13, -14, 0);
constexpr float kEyeDistance = 7 * DiceController::kSide;

// Where a symbol sits on the cube follows from the orientation that shows it, without that one's slight lean.
QQuaternion Mounting(int symbol) {
    QVector3D angles = diceRotations.at(symbol - 1);
    angles.setX(std::round(angles.x() / 90) * 90);
    return QQuaternion::fromEulerAngles(angles).inverted();
}

// Depth is all but flattened, or the renderer would clip the faces.
const QMatrix4x4 kPerspective(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.0001F, 0, 0, 0, -1 / kEyeDistance, 1);

QVector3D RandomAngles() {
    const auto angle = [] { return float(RandomBetween(0.0, 360.0)); };
    return {angle(), angle(), angle()};
}

}  // namespace

DiceController::DiceController(Clock& clock) : Actor(clock) {
    for (int side = 1; side <= kSymbols; ++side) faces.Append({.symbol = side});
    Orient(QQuaternion::fromEulerAngles(RandomAngles()));
}

void DiceController::Land(int side, int inSlot) {
    shown = true;
    symbol = side;
    slot = inSlot;
    motion_.Restart(Tween(travelled, 1, 1s));
    SetDiceSide(side);
}

void DiceController::SetOriginalPosition() {
    motion_.Stop();
    shown = false;
    symbol = 0;
    travelled = 0;
}

void DiceController::SetDiceSide(int side) {
    if (side < 1 || side > kSymbols)
        return LogError("Invalid dice side! Please enter a number between 1 and 6.");
    Orient(QQuaternion::fromEulerAngles(diceRotations[side - 1]));
}

Routine DiceController::Tumble() {
    shown = true;
    symbol = 0;
    travelled = 0;
    const QVector3D from = orientation_.toEulerAngles();
    const QVector3D to = RandomAngles();
    for (int play = 0; play < 2; ++play) {
        co_await Tween(500ms, kDefaultEase, [&](double t) {
            Orient(QQuaternion::fromEulerAngles(from + (to - from) * float(t)));
        });
    }
}

void DiceController::Orient(const QQuaternion& orientation) {
    orientation_ = orientation;
    faces.UpdateAll([&](DieFace& face) {
        const QQuaternion turned = kView * orientation * Mounting(face.symbol);
        face.placing = kPerspective;
        face.placing.rotate(turned);
        face.placing.translate(0, 0, kSide / 2);
        face.facing = turned.rotatedVector({0, 0, 1}).z() - kSide / 2 / kEyeDistance;
    });
}
