/*
 * Translates between the text frames of the wire and SocketPacket. The first digit is the
 * Engine.IO type; a 4 marks a message, whose second digit is the Socket.IO type. DecodePacket
 * settles the one-digit types itself and leaves the rest of a message to DecodeMessage, while the
 * frame builders write the same layout in reverse.
 */
#include "engine/net/socket_packet.h"

namespace {

using Kind = SocketPacket::Kind;

// Both times are in milliseconds, under the key names of the Engine.IO handshake.
struct Handshake {
    double pingInterval = 25'000;
    double pingTimeout = 20'000;
};
BOOST_DESCRIBE_STRUCT(Handshake, (), (pingInterval, pingTimeout))

QString AsText(const Json& json) {
    return json.is_string() ? QString::fromStdString(json.get_ref<const std::string&>())
                            : QString::fromUtf8(ToText(json));
}

// What follows the two type digits: [namespace,][acknowledgement id][JSON]
SocketPacket DecodeMessage(Kind kind, QStringView rest) {
    // For example, /game,17["move",3] gives the namespace "/game", skips the id 17, and yields the
    // event "move" with the text "3". Without a leading slash the namespace stays "/".
    SocketPacket packet{.kind = kind};
    if (rest.startsWith('/')) {
        const qsizetype comma = rest.indexOf(',');
        packet.nameSpace = (comma < 0 ? rest : rest.first(comma)).toString();
        rest = comma < 0 ? QStringView() : rest.sliced(comma + 1);
    }
    while (!rest.isEmpty() && rest.front().isDigit()) rest = rest.sliced(1);

    if (kind == Kind::ConnectError) packet.text = rest.toString();
    if (kind == Kind::Event) {
        const Json list = ParseJson(rest.toUtf8());
        if (!list.is_array() || list.empty() || !list[0].is_string()) throw Failure("An event has no name");
        packet.event = AsText(list[0]);
        // Arguments after the first are ignored.
        if (list.size() > 1) packet.text = AsText(list[1]);
    }
    return packet;
}

}  // namespace

SocketPacket DecodePacket(const QString& frame) {
    if (frame.startsWith('0')) {
        const auto handshake = ReadRecord<Handshake>(frame.sliced(1));
        // The server pings once per interval, so silence is suspicious only after interval plus
        // timeout: 25,000 and 20,000 ms make 45 s.
        return {.kind = Kind::Open, .silenceLimit = 1ms * (handshake.pingInterval + handshake.pingTimeout)};
    }
    if (frame.startsWith('1')) return {.kind = Kind::Close};
    if (frame.startsWith('2')) return {.kind = Kind::Ping};

    static constexpr std::pair<QLatin1StringView, Kind> kMessages[] = {
        {QLatin1StringView("40"), Kind::Connect},
        {QLatin1StringView("41"), Kind::Disconnect},
        {QLatin1StringView("42"), Kind::Event},
        {QLatin1StringView("44"), Kind::ConnectError},
    };
    for (const auto& [digits, kind] : kMessages) {
        if (frame.startsWith(digits)) return DecodeMessage(kind, QStringView(frame).sliced(digits.size()));
    }
    // Other types, such as the acknowledgement "43", come back as Ignored instead of failing.
    return {};
}

QString ConnectFrame(const QString& nameSpace) {
    // The comma ends the namespace, as in "40/game,".
    return "40" + nameSpace + ',';
}

QString DisconnectFrame(const QString& nameSpace) {
    return "41" + nameSpace + ',';
}

QString EventFrame(const QString& nameSpace, const QString& event, const Json& argument) {
    return "42" + nameSpace + ',' + QString::fromUtf8(ToText(Json::array({event.toStdString(), argument})));
}
