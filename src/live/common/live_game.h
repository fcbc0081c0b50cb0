#pragma once

#include <vector>

#include "core/routes.h"
#include "engine/net/http.h"

// A route and the way in which it wants its fields.
struct Call {
    Route route;
    Encoding encoding = Encoding::Multipart;
};

// The facts of one live game.
struct LiveGame {
    QString nameSpace;
    QString timerEvent;
    QString statusEvent;
    QString timerRequest =
        timerEvent;    // The event that asks for the timer; none if the server needs no asking.
    QString roundKey;  // The preference that holds the last open round's id.
    Call placeBet;
    Call getResult;
    std::vector<QString> areas;  // The bet codes, by area index.
    // The server may send the card rooms' "leave-table" here; it is only logged.
    bool hearsLeaveTable = false;
};

// The codes of areas that are numbered through, both ends included.
inline std::vector<QString> NumberedCodes(int first, int last) {
    std::vector<QString> codes;
    for (int code = first; code <= last; ++code) codes.push_back(QString::number(code));
    return codes;
}
