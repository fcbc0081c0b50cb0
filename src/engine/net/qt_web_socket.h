#pragma once

#include <QObject>

#include "engine/net/tls.h"
#include "engine/net/web_socket.h"

class QtWebSocketConnector final : public WebSocketConnector {
public:
    explicit QtWebSocketConnector(TlsTrust& trust) : trust_(trust) {}

    std::unique_ptr<WebSocket> Connect(const QString& url, WebSocket::Callbacks callbacks) override;

private:
    TlsTrust& trust_;
    QObject closing_;  // Parent of the sockets, which outlive their handles for a moment.
};
