/*
 * Opens scenes by name through the shared loader, or answers a tap with a toast.
 */
#pragma once

#include "core/controller.h"

// The scene actions of the lobby's buttons.
class GameSelection : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    using Controller::Controller;

    Q_INVOKABLE void loaddynamicscenebyname(const QString& scenename) {
        app.scenes.LoadDynamicScene(scenename);
    }
    Q_INVOKABLE void ShowComingSoon() { ShowToast("Coming Soon"); }

    Q_INVOKABLE void PracticeRummy() {
        // Stored before the load begins, so that both values are in place however soon the scene
        // opens.
        app.preferences.Set({{"Getpointplayer", "2"}, {"Getpointboot", "00"}});
        loaddynamicscenebyname("Rummy_13");
    }
};
