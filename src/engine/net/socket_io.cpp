/*
 * Runs a Socket.IO client over one web socket at a time. Open dials, Receive decodes each frame,
 * and Handle answers the protocol's own packets and passes events to the handlers. A closed link,
 * a Close packet and prolonged silence lead to LoseLink, which hangs up and schedules a redial; a
 * dismissal by the server hangs up for good. The one timer group holds either the silence watch or
 * the redial, so HangUp cancels whichever is pending.
 */
#include "engine/net/socket_io.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/net/socket_packet.h"
#include "engine/random.h"

namespace {

constexpr Seconds kConnectTimeout = 20s;
constexpr Seconds kFirstRetry = 1s;
constexpr Seconds kSlowestRetry = 5s;
constexpr double kRetryJitter = 0.5;

// Takes a copy of the handler, which may replace itself while it runs.
template <class... Arguments>
void Call(std::function<void(Arguments...)> handler, std::type_identity_t<Arguments>... arguments) {
    try {
        if (handler) handler(arguments...);
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace

SocketIo::SocketIo(Clock& clock, WebSocketConnector& connector, const QString& server)
    : Actor(clock),
      connector_(connector),
      url_("ws" + server.sliced(4) + "/socket.io/?EIO=4&transport=websocket") {}

SocketIo::~SocketIo() {
    if (connected()) link_->Send(DisconnectFrame(nameSpace_));
}

void SocketIo::Open(const QString& nameSpace) {
    // Comes before the new name is stored, because the disconnect frame must carry the old one.
    Close();
    nameSpace_ = nameSpace;
    // An empty list, unlike no list, tells Send to queue.
    earlyFrames_.emplace();
    failedAttempts_ = 0;
    Dial();
}

void SocketIo::Close() {
    if (connected()) link_->Send(DisconnectFrame(nameSpace_));
    earlyFrames_.reset();
    HangUp();
}

void SocketIo::Send(const QString& event, const Json& argument) {
    QString frame = EventFrame(nameSpace_, event, argument);
    if (connected()) {
        link_->Send(frame);
    } else if (earlyFrames_) {
        earlyFrames_->push_back(std::move(frame));
    } else {
        LogWarning("Dropped " + event + ": the connection is down");
    }
}

void SocketIo::Dial() {
    link_ = connector_.Connect(url_, {
                                         .received = [this](const QString& frame) { Receive(frame); },
                                         .closed = [this](const QString& reason) { LoseLink(reason); },
                                     });
    silenceLimit_ = kConnectTimeout;
    timer_.Restart(WatchForSilence());
}

void SocketIo::Receive(const QString& frame) {
    try {
        Handle(DecodePacket(frame));
    } catch (const Failure& failure) {
        LogFailure(failure);
    }
}

void SocketIo::Handle(const SocketPacket& packet) {
    using Kind = SocketPacket::Kind;
    if (packet.kind == Kind::Open) silenceLimit_ = packet.silenceLimit;
    // Any frame that decodes, even an ignored one, proves the link alive. This precedes the
    // branches because they may hang up, which must leave no watch running.
    timer_.Restart(WatchForSilence());

    const bool ours = packet.nameSpace == nameSpace_;
    if (packet.kind == Kind::Open) {
        link_->Send(ConnectFrame(nameSpace_));
    } else if (packet.kind == Kind::Ping) {
        link_->Send(kPongFrame);
    } else if (packet.kind == Kind::Close) {
        LoseLink("closed by the server");
    } else if (ours && packet.kind == Kind::Connect) {
        failedAttempts_ = 0;
        // Queued frames go out before the connect handler runs, so they precede whatever it emits.
        // After a reconnect there is no list and nothing is sent.
        for (const QString& frame : earlyFrames_.value_or(std::vector<QString>())) link_->Send(frame);
        earlyFrames_.reset();
        connected = true;
        Call(onConnect_);
    } else if (ours && (packet.kind == Kind::Disconnect || packet.kind == Kind::ConnectError)) {
        earlyFrames_.reset();
        // Hanging up before the handler is called lets that handler open the socket again.
        HangUp();
        packet.kind == Kind::Disconnect ? Call(onDisconnect_) : Call(onConnectError_, packet.text);
    } else if (ours && packet.kind == Kind::Event) {
        if (const auto found = handlers_.find(packet.event); found != handlers_.end()) {
            Call(found->second, packet.text);
        }
    }
}

void SocketIo::HangUp() {
    link_.reset();
    timer_.Stop();
    connected = false;
}

void SocketIo::LoseLink(QString reason) {
    LogDebug("The link to " + nameSpace_ + " is down: " + reason);
    const bool wasConnected = connected();
    HangUp();
    // Started before the handler runs, so that a Close or Open inside it cancels this redial. The
    // early frames stay queued for the next attempt.
    timer_.Start(Redial());
    wasConnected ? Call(onDisconnect_) : Call(onConnectError_, reason);
}

Routine SocketIo::WatchForSilence() {
    co_await Wait(silenceLimit_);
    LoseLink("no answer");
}

Routine SocketIo::Redial() {
    // The jitter applies before the cap: the first wait is 0.5 to 1.5 s, the third 2 to 5 s, since
    // 4 s times 1.5 is cut to 5 s.
    const Seconds delay = kFirstRetry * std::exp2(std::min(failedAttempts_++, 8));
    co_await Wait(std::min(delay * RandomBetween(1 - kRetryJitter, 1 + kRetryJitter), kSlowestRetry));
    Dial();
}
