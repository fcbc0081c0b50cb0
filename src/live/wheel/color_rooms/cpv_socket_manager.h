#pragma once

#include "live/common/banner.h"
#include "live/common/live_records.h"
#include "live/common/round_channel.h"
#include "live/wheel/color_rooms/color_history.h"
#include "live/wheel/color_rooms/color_result.h"
#include "live/wheel/color_rooms/color_slip.h"
#include "live/wheel/color_rooms/color_stakes.h"

// Color Prediction in portrait: four rooms, each drawing a number from 0 to 9 at its own pace.
class CPV_Socket_Manager : public Controller {
    Q_OBJECT
    QML_CONTROLLER

    const color_rooms::Room* room_ = nullptr;
    LiveGame game_;  // The open room's; the channel follows it.

    PIECE(RoundChannel, channel, app, game_)
    PIECE(Banner, banner, app)
    PIECE(ColorSlip, slip, app.clock)
    PIECE(ColorStakes, stakes)
    PIECE(ColorResult, result, app.clock)
    PIECE(ColorHistory, history, app)
    PIECE(PopUpUtil, settings, app.clock)
    PROPERTY(int, gamemode)
    PROPERTY(QList<QString>, roomTabs, RoomLabels())
    PROPERTY(int, roomTab)  // The open room's.
    PROPERTY(bool, gamestart)
    PROPERTY(bool, waiting, true)
    PROPERTY(QString, phase, Phase())  // The round's state, in words.
    PROPERTY(QString, gametimetext)
    PROPERTY(QString, gameID)
    PROPERTY(QString, seconds)  // As the server sent them.
    PROPERTY(QString, timertext, "00:00")
    PROPERTY(bool, lastSeconds)  // The five-second panel is up.
    PROPERTY(QString, winninghighlight)
    PROPERTY(QString, useramount)
    PROPERTY(QString, toastimage)

public:
    explicit CPV_Socket_Manager(Services& services);

    Q_INVOKABLE void ChooseRoom(int tab);
    Q_INVOKABLE void bet(const QString& code);
    Q_INVOKABLE void placebet();

    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void setaddcash() { LeaveFor("addcash"); }
    Q_INVOKABLE void setwithdraw() { LeaveFor("withdraw"); }

private:
    static QStringList RoomLabels();
    QString Phase() const;
    void changetime(int mode);
    // A round with its room, since the rooms' ids may coincide.
    struct Period {
        const color_rooms::Room* room = nullptr;
        QString id;
        bool operator==(const Period&) const = default;
    };

    void Enter(const color_rooms::Room& room);
    void LeaveFor(const char* lobbyKey);
    void VCP_TimerResponse(const QString& text);
    void OnVCP_statusResponse(const QString& text);
    bool CheckBettingOpen();
    void ShowWallet();

    Routine ShowZero();
    Routine showtoastimage(QString message);
    Routine PutBetAsync(Period period, QString code, int amount);
    Routine win(Period period, QString winning);
    Routine GetResult(Period period, QString winning);
    Routine RefreshProfile();

    std::optional<Period> period_;  // Of the last status.
    RoutineGroup zero_;
    RoutineGroup message_;
};
