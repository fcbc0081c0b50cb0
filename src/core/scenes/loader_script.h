#pragma once

#include "core/scenes/group_download.h"

// A lobby tile's tap: the first downloads the game, the next opens it.
class LoaderScript : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(GroupDownload, download, app)

public:
    using Controller::Controller;

    // `scenename` is the key of the game's content group, and its scene's name or short name.
    void CheckAndDownload(const QString& scenename);

private:
    Routine DownloadScene(QString key);

    RoutineGroup downloading_;
};
