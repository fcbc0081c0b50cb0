/*
 * Connects a table's socket handlers to its game's events and sends the two web requests of a
 * round. Open() registers the handlers before it opens the socket, so that no early event goes
 * unheard, and each connect then asks for the timer. Reconnect() opens the same name space again
 * and starts the settling time, while `reconnecting` follows the connect, disconnect and
 * connect-error events.
 */
#include "live/common/round_channel.h"

namespace {

constexpr Seconds kSettlingTime = 2s;

}  // namespace

void RoundChannel::Open(Handlers handlers) {
    socket.OnConnect([this] {
        LogDebug("Connected to " + game_.nameSpace);
        reconnecting = false;
        settling_.Stop();
        GetTimer();
    });
    socket.OnDisconnect([this, disconnected = std::move(handlers.disconnected)] {
        reconnecting = true;
        if (disconnected) disconnected();
    });
    socket.OnConnectError([this](const QString&) { reconnecting = true; });
    socket.On(game_.timerEvent, std::move(handlers.timer));
    socket.On(game_.statusEvent, std::move(handlers.status));
    connect(&app.platform, &Platform::resumed, this, [] { CommonUtil::CheckLog("+ resume"); });
    if (game_.hearsLeaveTable) {
        socket.On("leave-table", [](const QString& text) { LogDebug("get-table Json :" + text); });
    }
    socket.Open(game_.nameSpace);
}

void RoundChannel::GetTimer() {
    if (!game_.timerRequest.isEmpty()) socket.Emit(game_.timerRequest, game_.timerRequest);
}

void RoundChannel::Reconnect(TimerAsk ask) {
    socket.Open(game_.nameSpace);
    if (ask == TimerAsk::AtOnce) GetTimer();
    reconnected_ = true;
    settling_.Restart(Settle());
}

void RoundChannel::ReconnectOnResume(TimerAsk ask) {
    connect(&app.platform, &Platform::resumed, this, [this, ask] { Reconnect(ask); });
}

Routine RoundChannel::Settle() {
    // The wait has no work of its own: Settled() is false for as long as this routine runs.
    co_await Wait(kSettlingTime);
}

bool RoundChannel::RememberRound(const QString& id) {
    // Compared before the store below, which would make every id look known already.
    const bool isNew = app.preferences.Get(game_.roundKey) != id;
    app.preferences.Set(game_.roundKey, id);
    return isNew;
}

Task<JsonResponse> RoundChannel::PlaceBet(const QString& roundId, const QString& bet, int amount) {
    return app.api.Send<JsonResponse>(
        game_.placeBet.encoding, game_.placeBet.route,
        app.configuration.SessionFields(
            {{"game_id", roundId}, {"bet", bet}, {"amount", QString::number(amount)}}));
}

// The id comes by value, because a coroutine can outlive the string that its caller passed.
Task<BetResult> RoundChannel::GetResult(QString roundId) {
    try {
        co_return co_await app.api.Send<BetResult>(game_.getResult.encoding, game_.getResult.route,
                                                   app.configuration.SessionFields({{"game_id", roundId}}));
    } catch (const std::exception&) {
        // The server has settled the round all the same, and the result would have brought the new wallet.
        app.player.updatedata();
        // Passed on, so that the caller does not carry on without a result.
        throw;
    }
}
