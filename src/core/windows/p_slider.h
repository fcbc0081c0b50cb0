#pragma once

#include <algorithm>

#include "engine/property.h"

// The value of a progress bar.
class PSlider : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(double, fillAmount)

public:
    void SetFillAmount(double amount) { fillAmount = std::max(amount, 0.0); }
};
