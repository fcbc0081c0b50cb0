#pragma once

#include "core/controller.h"

// The ribbon across the table that opens and closes the betting. Each routine ends when it goes.
class Banner : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, shown)
    PROPERTY(bool, closing)
    PROPERTY(QString, text)

public:
    using Controller::Controller;

    Routine PlaceBet(Seconds time) {
        app.audio.PlayPlaceBetSound();
        co_await Show(false, time);
    }

    Routine StopBet(Seconds time) {
        app.audio.PlayStopBetSound();
        co_await Show(true, time);
    }

    // Without the sound.
    Routine Show(bool closes, Seconds time) {
        const int showing = ++showings_;
        closing = closes;
        text = closes ? "STOP BET" : "PLACE BET";
        shown = true;
        co_await Wait(time);
        if (showing == showings_) shown = false;
    }

private:
    int showings_ = 0;
};
