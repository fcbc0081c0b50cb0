/*
 * Moves cars round a closed track. LoopPath turns a share of a lap into a point and a heading, and
 * both cars feed it a progress that grows with time: ManageCar eases through its laps, while
 * ManualCircularPathMovement runs at a constant speed and then jumps to its parking point.
 */
#include "live/wheel/car_roulette/track_cars.h"

#include <QLineF>
#include <cmath>

#include "engine/log.h"

namespace {

constexpr double kLookAhead = 0.01;
constexpr int kFullLaps = 3;
constexpr Seconds kRaceTime = 3.8s;
constexpr Seconds kSteeringLag = 200ms;

}  // namespace

LoopPath::LoopPath(std::vector<QPointF> pathPoints, std::vector<int> waypoints)
    : points_(std::move(pathPoints)), waypoints_(std::move(waypoints)), reached_{0} {
    points_.push_back(points_.at(0));
    for (std::size_t i = 1; i < points_.size(); ++i)
        reached_.push_back(reached_.back() + QLineF(points_[i - 1], points_[i]).length());
}

QPointF LoopPath::PositionAt(double progress) const {
    const double distance = (progress - std::floor(progress)) * Length();
    // Finds the first point strictly beyond the distance, so a segment of no length is passed over
    // and the division below never has a zero divisor.
    const auto end = std::size_t(std::ranges::upper_bound(reached_, distance) - reached_.begin());
    if (end == reached_.size()) return points_.front();
    return QLineF(points_[end - 1], points_[end])
        .pointAt((distance - reached_[end - 1]) / (reached_[end] - reached_[end - 1]));
}

double LoopPath::HeadingAt(double progress) const {
    // QLineF counts angles anticlockwise, and the minus sign makes them clockwise.
    return -QLineF(PositionAt(progress), PositionAt(progress + kLookAhead)).angle();
}

void ManageCar::RestartPath(int stopCar) {
    LogDebug("Car path restarted.");
    // A waypoint a quarter of the way round gives 3.25 laps, and PositionAt drops the whole laps.
    const double distance = kFullLaps + path_.ProgressOf(stopCar);
    shown = true;
    drive_.Restart(Tween(kRaceTime, kDefaultEase, [this, distance](double t) {
        position = path_.PositionAt(distance * t);
        heading = path_.HeadingAt(distance * t);
    }));
}

ManualCircularPathMovement::ManualCircularPathMovement(Clock& clock, LoopPath path, Run run)
    : TrackCar(clock, std::move(path)) {
    shown = true;
    heading = path_.HeadingAt(0);
    Start(Drive(run));
}

Routine ManualCircularPathMovement::Drive(Run run) {
    Seconds before{};
    co_await Tween(run.stopTime, Ease::Linear, [&](double t) {
        const Seconds elapsed = run.stopTime * t;
        const double progress = run.speed * elapsed.count() / path_.Length();
        // A 20 ms frame turns the car by a tenth of what is left, and remainder takes the short
        // way: from 350 to 10 degrees is +20.
        const double steering = std::min((elapsed - std::exchange(before, elapsed)) / kSteeringLag, 1.0);
        position = path_.PositionAt(progress);
        heading = heading() + std::remainder(path_.HeadingAt(progress) - heading(), 360) * steering;
    });
    position = path_.PositionAt(path_.ProgressOf(run.stopAtIndex - 1));
}
