#pragma once

#include <QString>
#include <functional>
#include <memory>

// One connection. Destroying it closes it, also from inside a callback; no callback runs afterwards.
class WebSocket {
public:
    struct Callbacks {
        std::function<void(const QString& text)> received;
        std::function<void(const QString& reason)> closed;
    };

    virtual ~WebSocket() = default;
    virtual void Send(const QString& text) = 0;
};

class WebSocketConnector {
public:
    virtual ~WebSocketConnector() = default;
    // No callback runs before this has returned.
    virtual std::unique_ptr<WebSocket> Connect(const QString& url, WebSocket::Callbacks callbacks) = 0;
};
