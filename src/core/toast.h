#pragma once

#include <QColor>

#include "engine/actor.h"

// The one short message at the foot of the screen. A new one replaces the one that shows.
class Toast : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, shown)
    PROPERTY(QString, text)
    PROPERTY(QColor, colour, Qt::transparent)  // Transparent: the default look.

public:
    static constexpr Seconds kUsualTime = 3s;

    using Actor::Actor;

    void Show(const QString& message, Seconds time = kUsualTime, QColor tint = Qt::transparent) {
        StopAllRoutines();
        text = message;
        colour = tint;
        shown = !message.isEmpty();
        After(time, [this] { shown = false; });
        Q_EMIT raised(message);
    }

Q_SIGNALS:
    void raised(const QString& message);
};
