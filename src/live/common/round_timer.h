#pragma once

#include <QString>
#include <algorithm>

#include "engine/property.h"

// The seconds left for betting, shown as the server sends them.
class RoundTimer : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, text)
    PROPERTY(double, share)  // Of the longest time seen, since the server never says how long a round is.

public:
    // The word beside the clock, from whether the player may bet and the seconds shown.
    Q_INVOKABLE static QString Phase(bool betting, const QString& seconds) {
        if (betting) return "Place your bets";
        return seconds.isEmpty() ? "Next round soon" : "Bets closed";
    }

    void Show(const QString& seconds) {
        text = seconds;
        const int left = std::max(seconds.toInt(), 0);
        longest_ = std::max(longest_, left);
        share = double(left) / longest_;
    }

private:
    int longest_ = 15;
};
