#pragma once

#include <QString>

#include "engine/clock.h"
#include "engine/json.h"

// One text frame of Engine.IO 4 carrying Socket.IO 5, as far as a client needs them.
struct SocketPacket {
    enum class Kind { Ignored, Open, Close, Ping, Connect, Disconnect, ConnectError, Event };

    Kind kind = Kind::Ignored;
    QString nameSpace = "/";
    QString event;
    // Event: its first argument, a text as it is and anything else as JSON. ConnectError: the server's
    // reason.
    QString text;
    // Open: the longest that the server may stay silent.
    Seconds silenceLimit{};
};

// Throws Failure for a frame that is malformed.
SocketPacket DecodePacket(const QString& frame);

inline constexpr auto kPongFrame = "3";
QString ConnectFrame(const QString& nameSpace);
QString DisconnectFrame(const QString& nameSpace);
QString EventFrame(const QString& nameSpace, const QString& event, const Json& argument);
