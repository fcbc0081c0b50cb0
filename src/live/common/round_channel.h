#pragma once

#include <functional>

#include "core/controller.h"
#include "engine/net/socket_io.h"
#include "live/common/live_game.h"

// A table's line to the server: the timer and status events, and the two requests of a round.
class RoundChannel : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(SocketIo, socket, app.clock, app.sockets, app.configuration.BaseSocketUrl())
    PROPERTY(bool, reconnecting)  // The link was lost and is not back yet.

public:
    struct Handlers {
        SocketIo::Handler timer;
        SocketIo::Handler status;
        std::function<void()> disconnected;
    };

    RoundChannel(Services& services, const LiveGame& game) : Controller(services), game_(game) {}

    // Asks for the timer on every connect.
    void Open(Handlers handlers);
    void GetTimer();

    // When a new connection asks for the timer: at once as well as on connect, or only on connect.
    enum class TimerAsk { AtOnce, OnConnect };

    // Starts over on a new connection.
    Q_INVOKABLE void RequestGameStateUpdate() { Reconnect(TimerAsk::AtOnce); }
    void ReconnectOnResume(TimerAsk ask = TimerAsk::AtOnce);
    // True once after each RequestGameStateUpdate: what lies on the table may be out of date.
    bool TakeReconnected() { return std::exchange(reconnected_, false); }
    // False for the first moments of a new connection, whose events are not to start the end of a round.
    bool Settled() const { return !settling_.Running(); }

    // Stores the id of an open round and tells whether it is another than the one stored.
    bool RememberRound(const QString& id);
    // True only the first time for each round, so that its end is shown once.
    bool ClaimEnd(const QString& id) { return std::exchange(endedRound_, id) != id; }

    Task<JsonResponse> PlaceBet(const QString& roundId, const QString& bet, int amount);
    // A result that does not come has the wallet fetched.
    Task<BetResult> GetResult(QString roundId);

private:
    void Reconnect(TimerAsk ask);
    Routine Settle();

    const LiveGame& game_;
    bool reconnected_ = false;
    std::optional<QString> endedRound_;
    RoutineGroup settling_;
};
