#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/actor.h"
#include "engine/json.h"
#include "engine/net/web_socket.h"

struct SocketPacket;

// A Socket.IO connection to one namespace. A link that is lost is tried again, after 1 s doubling to 5 s; one
// that we closed or that the server dismissed is not. A handler that throws loses that event only, and any
// handler may close or reopen the socket.
class SocketIo : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, connected)

public:
    using Handler = std::function<void(const QString& text)>;

    // `server` is the secure web address of the host, without a path.
    SocketIo(Clock& clock, WebSocketConnector& connector, const QString& server);
    ~SocketIo() override;

    void OnConnect(std::function<void()> handler) { onConnect_ = std::move(handler); }
    // For a link that ends by itself, not for Close.
    void OnDisconnect(std::function<void()> handler) { onDisconnect_ = std::move(handler); }
    void OnConnectError(Handler handler) { onConnectError_ = std::move(handler); }
    void On(const QString& event, Handler handler) { handlers_[event] = std::move(handler); }

    // Closes the connection that is open, if any, and keeps the handlers.
    void Open(const QString& nameSpace);
    void Close();

    // Before the first connect an emit waits for it. While a lost link is down it is dropped, so that a move
    // never lands in a later turn.
    void Emit(const QString& event, const QString& text) { Send(event, text.toStdString()); }
    template <Record T>
    void Emit(const QString& event, const T& record) {
        Send(event, WriteRecord(record));
    }

private:
    void Send(const QString& event, const Json& argument);
    void Dial();
    void Receive(const QString& frame);
    void Handle(const SocketPacket& packet);
    void HangUp();
    // By value: the text may belong to the link that this hangs up.
    void LoseLink(QString reason);
    Routine WatchForSilence();
    Routine Redial();

    WebSocketConnector& connector_;
    QString url_;
    QString nameSpace_;
    std::function<void()> onConnect_;
    std::function<void()> onDisconnect_;
    Handler onConnectError_;
    std::map<QString, Handler> handlers_;

    std::unique_ptr<WebSocket> link_;
    std::optional<std::vector<QString>> earlyFrames_;  // Only between Open and the first connect.
    int failedAttempts_ = 0;
    Seconds silenceLimit_{};
    RoutineGroup timer_;  // The silence watch while there is a link, the wait to redial while there is none.
};
