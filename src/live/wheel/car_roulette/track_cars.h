#pragma once

#include <QPointF>
#include <vector>

#include "engine/actor.h"

// A closed path of straight segments. Progress runs from 0 to 1 round it, by length.
class LoopPath {
public:
    // `waypoints` are the indexes of the points at which a car can halt.
    LoopPath(std::vector<QPointF> pathPoints, std::vector<int> waypoints);

    double Length() const { return reached_.back(); }
    QPointF PositionAt(double progress) const;
    // In degrees, towards a point a little further on.
    double HeadingAt(double progress) const;
    double ProgressOf(int waypoint) const { return reached_.at(waypoints_.at(waypoint)) / Length(); }

private:
    std::vector<QPointF> points_;  // The first comes again at the end.
    std::vector<int> waypoints_;
    std::vector<double> reached_;  // The distance from the first to each.
};

// A car on the track, as the view draws it.
class TrackCar : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QPointF, position)
    PROPERTY(double, heading)
    PROPERTY(bool, shown)

public:
    TrackCar(Clock& clock, LoopPath path) : Actor(clock), path_(std::move(path)) {}

protected:
    LoopPath path_;
};

// The car of the race. Waypoint 0 is the start, and waypoint N is where it halts for the code N.
class ManageCar : public TrackCar {
    Q_OBJECT
    QML_CONTROLLER

public:
    using TrackCar::TrackCar;

    // Drives three laps and halts at that waypoint in the fourth.
    void RestartPath(int stopCar);

private:
    RoutineGroup drive_;
};

// A car that circles at a steady speed from the moment that it exists, and parks when its time is up.
class ManualCircularPathMovement : public TrackCar {
    Q_OBJECT
    QML_CONTROLLER

public:
    struct Run {
        double speed = 5;  // Along the path, each second.
        Seconds stopTime = 8s;
        int stopAtIndex = 1;  // The waypoint, counted from 1.
    };

    ManualCircularPathMovement(Clock& clock, LoopPath path, Run run);

private:
    Routine Drive(Run run);
};
