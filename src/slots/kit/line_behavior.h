#pragma once

#include <QList>

#include "slots/kit/slot_settings.h"

namespace Quillon {

// One payline on screen.
class LineBehavior : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, number)
    PROPERTY(QList<int>, rows)
    PROPERTY(bool, isSelected)
    PROPERTY(bool, drawn)
    PROPERTY(bool, highlighted)
    PROPERTY(double, alpha, 1)
    PROPERTY(QString, winText)

public:
    LineBehavior(Clock& clock, int lineNumber, const std::vector<int>& path);

    std::vector<int> Path() const { return {rows().begin(), rows().end()}; }

    // With `burn` a line that is newly selected shows for a moment.
    void Select(bool burn, Seconds burnDelay = 0s);
    void DeSelect();

    void SetLineVisible(bool visible);
    void LineFlashing(bool flashing);
    // Draws the line steadily for that long, whatever the kit's own show does meanwhile.
    void Highlight(Seconds time);

    std::optional<WinData> win;

private:
    Routine LineBurn(Seconds delay);

    SimpleTween flash_{GetClock()};
    SimpleTween highlight_{GetClock()};
    RoutineGroup burn_;
};

}  // namespace Quillon
