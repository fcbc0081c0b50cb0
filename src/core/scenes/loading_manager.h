#pragma once

#include "core/scenes/group_download.h"

// The entry scene: sees to it that the login and the lobby are on the device, and opens one of them.
class LoadingManager : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(double, slider)  // The short fill, for when there is nothing to download.
    PIECE(GroupDownload, download, app)
    PROPERTY(bool, stalled)

public:
    using Controller::Controller;

    Q_INVOKABLE void CheckAndDownload();

private:
    Routine ManageSceneLoading();

    RoutineGroup flow_;
};
