#pragma once

#include "account/panels/lobby_panel.h"
#include "account/session/sprite_manager.h"

struct BonusDayRow {
    QString coin;
    bool collected = false;
};
BOOST_DESCRIBE_STRUCT(BonusDayRow, (), (coin, collected))

// The welcome bonus. It opens by itself, once in a run, if today's is still to be had.
class DailyRewards : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(BonusDayRow, dailyrewardlist)

public:
    DailyRewards(Services& services, SpriteManager& session);

    Q_INVOKABLE void DailyRewardButton();
    Q_INVOKABLE void Collect();

Q_SIGNALS:
    void claimAnswered();

private:
    Routine ShowRewards(bool click);
    Routine collectRewards();

    RoutineGroup check_;
    RoutineGroup claim_;
};
