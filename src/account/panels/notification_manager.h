#pragma once

#include "account/panels/lobby_panel.h"
#include "core/record_table.h"

// The player's notifications; a tap on one opens its picture.
class NotificationManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(RecordTable, list)
    PIECE(PopUpUtil, picturePopup, app.clock)
    PROPERTY(QImage, picture)

public:
    using LobbyPanel::LobbyPanel;

    Q_INVOKABLE void OpenPicture(int row);

private:
    void OnShown() override { list.Load(ShowNotifications()); }
    Task<RecordRows> ShowNotifications();
    Routine GetImage(QString img);

    QStringList pictureFiles_;
    RoutineGroup download_;
};
