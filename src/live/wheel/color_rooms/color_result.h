#pragma once

#include "core/windows/popups.h"

// The panel that tells a round's win or loss, and closes by itself.
class ColorResult : public PopUpUtil {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, won)
    PROPERTY(QString, winAmount)
    PROPERTY(QString, number)
    PROPERTY(QString, colour)
    PROPERTY(QString, smallbig)
    PROPERTY(QString, period)
    PROPERTY(QString, autoclose)

public:
    using PopUpUtil::PopUpUtil;

    // Without an amount it is the lose panel.
    void Open(const QString& winning, const QString& periodName, std::optional<double> amount);

private:
    Routine AutoClose(Seconds firstStep, Seconds step);

    RoutineGroup closing_;
};
