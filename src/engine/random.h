#pragma once

#include <QRandomGenerator>

#include "engine/clock.h"

// Chance for the show only: where a coin lands, how a die tumbles. Every outcome is the server's.

inline double RandomBetween(double low, double high) {
    return low + QRandomGenerator::global()->generateDouble() * (high - low);
}

inline Seconds RandomBetween(Seconds low, Seconds high) {
    return Seconds(RandomBetween(low.count(), high.count()));
}

// An index into a list that is not empty.
inline int RandomIndex(int size) {
    return QRandomGenerator::global()->bounded(size);
}
