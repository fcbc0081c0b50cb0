#pragma once

#include "core/controller.h"

// Which games the server has switched on. They decide the buttons of the game history, not the tiles.
class GameSwitches : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QStringList, activegamenames)  // All of them, until the server has answered.

public:
    explicit GameSwitches(Services& services);

    // Asks for the list of bots, which nothing shows, and once that has come for the switches.
    Routine GetRandomNotifications();

private:
    Task<QStringList> FetchGameSettingsAsync();
};
