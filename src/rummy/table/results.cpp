/*
 * Turns the status of a finished game into rows of results, a closing line and a table of points.
 * ResultsOf settles the closing line first, because in a pool game it also decides whether the
 * losers are shown as dropped. PointsTableOf reads the same status but lays out the points by user
 * for pool games and by pairs of entries for the others. The functions depend on the order of
 * `points`, in which later entries are the newer ones.
 */
#include "rummy/table/results.h"

#include <cmath>

#include "core/card_code.h"
#include "engine/log.h"

namespace rummy {
namespace {

constexpr int kPoolLimit = 100;
constexpr int kCardSlots = 19;
constexpr int kBacksWithoutCards = 10;
// Bounds the pool table whatever round number the server sends; the loop stops short of it, at 499
// rows.
constexpr int kMostRounds = 500;

// The server may write a total with decimals. One that is no number counts as none, so that the game still
// ends.
double LastTotal(const RummyGameData& status, auto belongs) {
    // The search runs from the back, as the newest entry carries the current total.
    const auto entry = std::find_if(status.points.rbegin(), status.points.rend(),
                                    [&](const Points& points) { return belongs(points.user_id); });
    if (entry == status.points.rend()) return 0;
    bool isNumber = false;
    const double total = entry->total_points.toDouble(&isNumber);
    if (isNumber && std::isfinite(total)) return total;
    LogWarning("total_points is no number: " + entry->total_points);
    return 0;
}

QString ClosingOf(const RummyGameData& status, Game game, const QString& me) {
    if (game == Game::Deal && status.table_winner_id != "0") {
        return status.table_winner_id == me ? "Congratulations!! You won!"
                                            : "Better Luck Next Time!! You Lost";
    }
    if (game != Game::Pool) return {};
    // The player's own total is tested first, so if both players are past the limit this one is
    // told of the loss. A total of exactly 100 is still in.
    if (LastTotal(status, [&](const QString& id) { return id == me; }) > kPoolLimit) {
        return "Better Luck Next Time!! You Exceeded 100 points";
    }
    // Only with two players is "not me" a single opponent, whose fall ends the game.
    if (status.game_users.size() == 2 &&
        LastTotal(status, [&](const QString& id) { return id != me; }) > kPoolLimit) {
        return "Congratulations!! You Won the Game";
    }
    return {};
}

void FlattenCards(const std::vector<CardGroup>& groups, int wild, ResultRow& row) {
    for (const CardGroup& group : groups) {
        if (!row.faces.isEmpty()) row.faces << "Empty";
        for (const QString& code : group.cards) row.faces << (code.isEmpty() ? "Empty" : CardFace(code));
    }
    // A hand without any faces becomes 10 empty strings, shown as backs. Others are cut to 19
    // slots but not padded.
    row.faces.resize(row.faces.isEmpty() ? kBacksWithoutCards
                                         : std::min<qsizetype>(row.faces.size(), kCardSlots));
    // Flags are made after the resize, so that `wilds` matches `faces` index by index. A back is
    // never flagged.
    for (const QString& face : row.faces) row.wilds << (!face.isEmpty() && GetCardRank(face) == wild);
}

PointsTable PoolPoints(const RummyGameData& status) {
    PointsTable table;
    // The current round is left out: in round 4 the table has rows 1 to 3. Column 0 holds the
    // round number, hence one cell more than there are players.
    for (int round = 1; round < std::min(status.round, kMostRounds); ++round) {
        table.rounds.push_back({{QString::number(round)}});
        table.rounds.back().cells.resize(std::ssize(status.game_users) + 1);
    }
    for (const GameUser& user : status.game_users) {
        const qsizetype column = table.players.size() + 1;
        QString name = user.name;
        std::size_t round = 0;
        for (const Points& entry : status.points) {
            // A user's first entry goes to the first row, the second to the next, and so on, so
            // each user's entries must come in round order. Entries beyond the last row are
            // skipped.
            if (entry.user_id != user.user_id || round == table.rounds.size()) continue;
            name = entry.name;
            table.rounds[round++].cells[column] = entry.total_points + " ( + " + entry.points + ")";
        }
        table.players << QString("Player %1\n").arg(column) + name;
    }
    return table;
}

// The entries come in pairs, one pair a deal.
PointsTable DealPoints(const RummyGameData& status) {
    PointsTable table;
    for (int i = 0; const Points& entry : status.points) {
        // The fourth entry, i = 3, lands in column 2 of row 2. An even i opens the row that the
        // next entry shares.
        const int column = i % 2 + 1;
        if (i < 2) table.players << QString("Player %1 ").arg(column) + entry.name;
        if (column == 1) table.rounds.push_back({{QString::number(i / 2 + 1), "", ""}});
        table.rounds.back().cells[column] = entry.total_points + " (" + entry.points + ")";
        ++i;
    }
    return table;
}

}  // namespace

Results ResultsOf(const RummyGameData& status, Game game, const QString& me) {
    Results results{.closing = ClosingOf(status, game, me)};
    const bool allLosersDropped =
        game == Game::Pool && (!results.closing.isEmpty() || status.game_users.size() != 2);
    // GetCardRank knows only lower-case ranks.
    const int wild = GetCardRank(status.joker.toLower());

    for (const auto& [hand] : status.game_users_cards) {
        // The hand supplies the cards, the matching entry in `game_users` the name and scores.
        // Without a match the row stays, with those fields blank.
        const GameUser* found = cardroom::FindUser(status.game_users, hand.user_id);
        const GameUser user = found ? *found : GameUser();
        const bool dropped = allLosersDropped || (game != Game::Deal && user.packed == "1");
        const bool won = hand.user_id == status.winner_user_id;
        ResultRow& row = results.rows.emplace_back(ResultRow{
            .name = user.name,
            .result = won       ? "Winner"
                      : dropped ? "Dropped"
                                : "Looser",
            .won = won,
            .score = user.score,
            .win = user.win,
            .total = game == Game::Point ? "0" : user.total,
        });
        FlattenCards(hand.cards, wild, row);
    }
    return results;
}

PointsTable PointsTableOf(const RummyGameData& status, Game game) {
    return game == Game::Pool ? PoolPoints(status) : DealPoints(status);
}

}  // namespace rummy
