#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/share_manager.h"
#include "core/record_table.h"

// Refer and earn: the player's code, the ways to share it, and what it has earned.
class LevelWiseReferHistory : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, referralCode)
    PIECE(ShareManager, share, app)
    PIECE(RecordTable, list)

public:
    using LobbyPanel::LobbyPanel;

private:
    void OnShown() override;
    Task<RecordRows> PostLWR(int level);
};
