#pragma once

#include "core/windows/popups.h"
#include "engine/net/socket_io.h"
#include "live/wheel/aviator/aviator_history.h"
#include "live/wheel/aviator/aviator_panel.h"

// The crash game: a multiplier climbs until the plane blasts, and a bet wins only if it is cashed out before.
class AviatorManager : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, game_id)  // The round that bets go to.
    PIECE(SocketIo, socket, app.clock, app.sockets, app.configuration.BaseSocketUrl())
    PIECE(AviatorFlight, flight, app.clock)
    PIECE(AviatorPanel, first, app, flight, game_id, {.preset = 10})
    PIECE(AviatorPanel, second, app, flight, game_id, {.preset = 1000, .minusSetsStep = true})
    PIECE(AviatorHistory, history, app)
    PIECE(PopUpUtil, settings, app.clock)

public:
    explicit AviatorManager(Services& services);

    Q_INVOKABLE void Disconnect();

private:
    void OnNextGameID(const QString& id);
    void onNewMessage(const QString& text);
    void OnGetAviatorBlast(const QString& text);

    Routine Fly(aviator::AviatorGameData game);
    void burstfromserver();
    void nextGame();

    bool isFlyStart_ = false;  // From the take-off until the server reports the blast.
    RoutineGroup flying_;
};
