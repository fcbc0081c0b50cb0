#pragma once

#include "live/common/live_table.h"
#include "support/world.h"

// A signed-in player at a live table whose socket has connected.
template <class Table>
class LiveTableTest : public WorldTest {
protected:
    // `events` is what the game's event names begin with: "dragon_tiger".
    explicit LiveTableTest(QString events) : events_(std::move(events)) {
        SignIn();
        sockets.Accept();
    }

    void Timer(const QString& seconds) { sockets.Push(events_ + "_timer", seconds); }

    // `round` is the row of game_data; `more` holds the other members of the status.
    void Status(const Json& round, Json more = Json::object()) {
        more["game_data"] = Json::array({round});
        sockets.Push(events_ + "_status", ToText(more));
    }

    void OpenRound(const char* id) {
        Status({{"id", id}, {"status", "0"}});
        Timer("15");
    }

    void CloseRound(const char* id, const char* winning, std::initializer_list<const char*> cards = {}) {
        CloseRound({{"id", id}, {"status", "1"}, {"winning", winning}}, cards);
    }

    void CloseRound(const Json& round, std::initializer_list<const char*> cards = {}) {
        Json rows = Json::array();
        for (const char* card : cards) rows.push_back({{"card", card}});
        Timer("1");
        Status(round, {{"game_cards", rows}});
    }

    // The codes of the areas that are lit, in the board's order.
    QStringList Lit() {
        QStringList codes;
        for (int area = 0; area < table.board.Size(); ++area) {
            if (table.board[area].lit()) codes << table.board[area].code();
        }
        return codes;
    }

    Table table{app};

private:
    QString events_;
};
