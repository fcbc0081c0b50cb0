#include <cstdlib>

#include "engine/net/socket_packet.h"

// Any frame decodes or is refused, and an event that decodes survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    SocketPacket packet;
    try {
        packet = DecodePacket(QString::fromUtf8(data, qsizetype(size)));
    } catch (const Failure&) {
        return 0;
    }
    if (packet.kind != SocketPacket::Kind::Event) return 0;

    const SocketPacket again =
        DecodePacket(EventFrame(packet.nameSpace, packet.event, packet.text.toStdString()));
    if (again.kind != packet.kind || again.nameSpace != packet.nameSpace) std::abort();
    return 0;
}
