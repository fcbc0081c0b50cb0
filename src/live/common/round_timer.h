#pragma once

#include <algorithm>

#include "engine/property.h"

// The seconds left for betting, shown as the server sends them.
class RoundTimer : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, text)
    PROPERTY(double, share)  // Of the longest time seen, since the server never says how long a round is.

public:
    void Show(const QString& seconds) {
        text = seconds;
        const int left = std::max(seconds.toInt(), 0);
        longest_ = std::max(longest_, left);
        share = double(left) / longest_;
    }

private:
    int longest_ = 15;
};
