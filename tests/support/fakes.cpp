/*
 * Plays the server for the app's HTTP and socket traffic. Requests pile up in `sent` with their
 * callbacks until a test answers them, and can be read back as fields whatever their encoding. On
 * the socket side, frames from the app are decoded and recorded, and the test's frames go to the
 * callbacks of the newest connection. Answers and frames reach the app directly, within the test's
 * own call.
 */
#include "support/fakes.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "engine/net/socket_packet.h"

Encoding FakeHttp::Sent::SentAs() const {
    const QByteArray& type = request.body.value().contentType;
    // The boundary follows in the same header, so only the start can be compared.
    if (type.startsWith("multipart/")) return Encoding::Multipart;
    return type == "application/json" ? Encoding::JsonObject : Encoding::UrlEncoded;
}

Fields FakeHttp::Sent::AllFields() const {
    const QByteArray& bytes = request.body.value().bytes;
    Fields fields;
    if (SentAs() == Encoding::JsonObject) {
        const Json object = ParseJson(bytes);
        for (const auto& [name, value] : object.items()) {
            // Values have to be JSON strings; the conversion throws on a number.
            fields.emplace_back(QString::fromStdString(name), QString::fromStdString(value));
        }
    } else if (SentAs() == Encoding::UrlEncoded) {
        for (const auto& field : QUrlQuery(bytes).queryItems(QUrl::FullyDecoded)) fields.push_back(field);
    } else {
        // A part needs a further header line after the one with its name. Its value ends at the
        // first line that starts with two dashes.
        const QRegularExpression part(R"re((?s)name="(.*?)"\r\n.*?\r\n\r\n(.*?)\r\n--)re");
        const QString text = bytes;
        for (const auto& match : part.globalMatch(text))
            fields.emplace_back(match.captured(1), match.captured(2));
    }
    return fields;
}

QString FakeHttp::Sent::Field(const QString& name) const {
    for (const auto& [key, value] : AllFields()) {
        if (key == name) return value;
    }
    // Tells a missing field from an empty one.
    return "(not sent)";
}

void FakeHttp::Sent::Reply(const QString& json) {
    Json body = ParseJson(json.toUtf8());
    if (!body.contains("code")) body["code"] = 200;
    Answer({200, "OK", ToText(body)});
}

void FakeHttp::Sent::Answer(HttpReply reply) {
    // `done` is emptied before the call, so the request no longer counts as waiting while the app
    // reacts, perhaps by sending the next. A request can be answered once only.
    std::exchange(done, {})(std::move(reply));
}

int FakeHttp::Count(const QString& ending) const {
    return int(
        std::ranges::count_if(sent, [&](const Sent& each) { return each.request.url.endsWith(ending); }));
}

FakeHttp::Sent& FakeHttp::Waiting(const QString& ending) {
    // Appending to a deque leaves references to its elements valid, so a test may hold the result
    // while the app sends more.
    for (Sent& each : sent) {
        if (each.done && each.request.url.endsWith(ending)) return each;
    }
    throw Failure("No request to " + ending + " is waiting");
}

std::unique_ptr<WebSocket> FakeSockets::Connect(const QString&, WebSocket::Callbacks callbacks) {
    struct Link final : WebSocket {
        void Send(const QString& frame) override {
            server->frames << frame;
            const SocketPacket packet = DecodePacket(frame);
            if (packet.kind == SocketPacket::Kind::Connect) server->nameSpace = packet.nameSpace;
            if (packet.kind == SocketPacket::Kind::Event)
                server->emitted.push_back({packet.event, packet.text});
        }
        FakeSockets* server = nullptr;
        std::shared_ptr<Callbacks> callbacks;
    };

    auto link = std::make_unique<Link>();
    link->server = this;
    // The link owns the callbacks and `link_` only watches them, so Open() turns false once the
    // app drops its socket.
    link_ = link->callbacks = std::make_shared<WebSocket::Callbacks>(std::move(callbacks));
    ++connections;
    return link;
}

void FakeSockets::Accept() {
    Deliver(R"(0{"pingInterval":86400000,"pingTimeout":1000})");
    // The app must have answered the first frame with its Connect packet by now, as `nameSpace` is
    // taken from it.
    Deliver(ConnectFrame(nameSpace) + "{}");
}

void FakeSockets::Push(const QString& event, const QString& text) {
    Deliver(EventFrame(nameSpace, event, text.toStdString()));
}

void FakeSockets::Deliver(const QString& frame) {
    if (!Open()) return;
    // A copy, because the handler may drop the socket and with it the callbacks.
    const auto received = link_.lock()->received;
    received(frame);
}

void FakeSockets::Cut() {
    if (!Open()) return;
    const auto closed = link_.lock()->closed;
    closed("cut");
}

QStringList FakeSockets::TextsOf(const QString& event) const {
    QStringList texts;
    for (const Emitted& each : emitted) {
        if (each.event == event) texts << each.text;
    }
    return texts;
}
