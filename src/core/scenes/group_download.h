#pragma once

#include "core/controller.h"

// A content group's download as a screen shows it.
class GroupDownload : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, shown)
    PROPERTY(double, progress)
    PROPERTY(int, percent)
    PROPERTY(QString, label)

public:
    enum class Outcome { Downloaded, AlreadyThere, Failed };

    using Controller::Controller;

    // Whether the group has bytes left to download. One whose size cannot be had counts as missing.
    bool IsNeeded(const QString& key) const;
    Task<Outcome> Download(QString key);
    void UpdateProgress(double fraction);
};
