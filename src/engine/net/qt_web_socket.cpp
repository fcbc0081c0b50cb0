#include "engine/net/qt_web_socket.h"

#include <QWebSocket>

namespace {

constexpr quint64 kLargestMessage = 8 << 20;

class QtWebSocket final : public WebSocket {
public:
    QtWebSocket(QWebSocket& socket, Callbacks callbacks) : socket_(socket) {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, &listener_, callbacks.received);

        // Queued: a connection that cannot even be attempted reports that from inside open().
        const auto closed = [this, tell = callbacks.closed] { tell(socket_.errorString()); };
        QObject::connect(&socket_, &QWebSocket::disconnected, &listener_, closed, Qt::QueuedConnection);
        QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &listener_,
                         closed, Qt::QueuedConnection);
    }

    ~QtWebSocket() override {
        socket_.disconnect(&listener_);
        // What was sent last, often the request to leave the table, still has to get out.
        socket_.flush();
        socket_.close();
        socket_.deleteLater();
    }

    void Send(const QString& text) override { socket_.sendTextMessage(text); }

private:
    QWebSocket& socket_;
    QObject listener_;
};

}  // namespace

std::unique_ptr<WebSocket> QtWebSocketConnector::Connect(const QString& url, WebSocket::Callbacks callbacks) {
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &closing_);
    socket->setSslConfiguration(trust_.Configuration());
    socket->setMaxAllowedIncomingMessageSize(kLargestMessage);
    auto handle = std::make_unique<QtWebSocket>(*socket, std::move(callbacks));
    socket->open(QUrl(url));
    return handle;
}
