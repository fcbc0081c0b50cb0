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

    Routine PlaceBet(Seconds time, Seconds delay = 0s) {
        if (delay > 0s) co_await Wait(delay);
        app.audio.PlayPlaceBetSound();
        co_await Show(false, time);
    }

    Routine StopBet(Seconds time) {
        app.audio.PlayStopBetSound();
        co_await Show(true, time);
    }

    // Without the sound.
    Routine Show(bool closes, Seconds time) {
        Hold(closes);
        const int showing = showings_;
        co_await Wait(time);
        if (showing == showings_) shown = false;
    }

    // Up until someone clears `shown`.
    void Hold(bool closes) {
        ++showings_;
        closing = closes;
        text = closes ? "STOP BET" : "PLACE BET";
        shown = true;
    }

private:
    int showings_ = 0;
};
