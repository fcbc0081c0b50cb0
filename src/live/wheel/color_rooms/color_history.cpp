/*
 * Fetches past rounds and the player's bets by web request and turns them into rows for the view.
 * Enter must come first, since the loaders take their routes from the room that it stores. The
 * strip, the selected tab and the detail load in separate routine groups, so reloading one leaves
 * the others running. RowOf gives both kinds of row their label, size and colours.
 */
#include "live/wheel/color_rooms/color_history.h"

#include "live/common/live_records.h"

using namespace color_rooms;

namespace {

constexpr std::size_t kStripRounds = 5;
constexpr std::size_t kListedRounds = 11;

struct CPGameHistoryWinningData {
    std::vector<GameData> last_winning;
};
BOOST_DESCRIBE_STRUCT(CPGameHistoryWinningData, (), (last_winning))

// One bet, in the list and in its detail.
struct historyGameData {
    QString id;
    QString color_prediction_id;
    QString bet;
    QString winning;
    QString amount;
    QString winning_amount;
    QString user_amount;
    QString comission_amount;
    QString added_date;

    // A sum that cannot be parsed counts as nothing, and so as a loss.
    bool Won() const { return Money::Parse(winning_amount).value_or(Money()) != Money(); }
};
BOOST_DESCRIBE_STRUCT(historyGameData, (),
                      (id, color_prediction_id, bet, winning, amount, winning_amount, user_amount,
                       comission_amount, added_date))

struct historyGameDataList {
    std::vector<historyGameData> game_data;
};
BOOST_DESCRIBE_STRUCT(historyGameDataList, (), (game_data))

struct BetRootObject {
    std::optional<historyGameData> bet_id_details;
    QString message;
};
BOOST_DESCRIBE_STRUCT(BetRootObject, (), (bet_id_details, message))

HistoryRow RowOf(const QString& round, const QString& code) {
    HistoryRow row{.round = round, .label = OptionName(code)};
    // "5" gives BIG with green and violet, "0" gives SMALL with red and violet, and "4" gives
    // SMALL with red alone.
    if (const std::optional<int> number = NumberOf(code)) {
        row.size = IsBig(*number) ? "BIG" : "SMALL";
        row.marker << (IsGreen(*number) ? "green" : "red");
        if (IsAlsoViolet(*number)) row.marker << "violet";
    } else if (code == kBig || code == kSmall) {
        row.size = code == kBig ? "BIG" : "Small";
    } else if (code == kGreen || code == kViolet || code == kRed) {
        row.marker << (code == kViolet ? "blue" : row.label.toLower());
    }
    return row;
}

}  // namespace

void ColorHistory::Enter(const Room& room) {
    room_ = &room;
    // A detail still loading belongs to the room being left and must not pop up in this one.
    detail_.Stop();
    ReloadTab();
    Fivecoingamehistory();
}

void ColorHistory::Fivecoingamehistory() {
    strip_.Restart(LoadRounds(lastFive, kStripRounds));
}

void ColorHistory::ReloadTab() {
    // Both tabs fill the same rows, so they share one group, and a late reply for the other tab
    // cannot overwrite the selected one.
    tab_.Restart(gamehistorybool() ? LoadRounds(rows, kListedRounds) : MyHistory());
}

void ColorHistory::SelectTab(bool gameHistory) {
    gamehistorybool = gameHistory;
    ReloadTab();
}

void ColorHistory::DetailHistory(int row) {
    // Rows of the game tab carry no bet id. The row goes to LoadDetail by value, since rows may be
    // reloaded while the request runs.
    if (!gamehistorybool() && rows.Has(row)) detail_.Restart(LoadDetail(rows[row]));
}

Routine ColorHistory::LoadRounds(Rows<HistoryRow>& list, std::size_t most) {
    // Emptied before the request, so a failed load leaves an empty list and not the rounds of the
    // room before.
    list.Clear();
    const auto reply = co_await app.api.PostUrlEncoded<CPGameHistoryWinningData>(
        room_->GameHistory(), app.configuration.SessionFields());
    for (std::size_t i = 0; i < std::min(most, reply.last_winning.size()); ++i) {
        list.Append(RowOf(reply.last_winning[i].id, reply.last_winning[i].winning));
    }
}

Routine ColorHistory::MyHistory() {
    rows.Clear();
    const auto reply = co_await app.api.PostUrlEncoded<historyGameDataList>(
        room_->MyHistory(), app.configuration.SessionFields());

    std::vector<HistoryRow> bets;
    for (const historyGameData& bet : reply.game_data) {
        HistoryRow& row = bets.emplace_back(RowOf(bet.color_prediction_id, bet.bet));
        row.betId = bet.id;
        row.won = bet.Won();
        row.status = row.won ? "SUCCESS" : "FAILED";
        // A win shows what was paid, as +180, and a loss shows the stake, as -100.
        row.amount = row.won ? '+' + bet.winning_amount : '-' + bet.amount;
    }
    rows.Assign(std::move(bets));
}

Routine ColorHistory::LoadDetail(HistoryRow row) {
    const auto reply = co_await app.api.PostUrlEncoded<BetRootObject>(
        room_->BetDetails(), {{"user_id", app.configuration.GetId()}, {"bet_id", row.betId}});
    if (!reply.bet_id_details) throw Failure("Error: " + reply.message);

    const historyGameData& bet = *reply.bet_id_details;
    details.Assign({
        {"Order number", bet.id},
        {"Period", row.round},
        {"Contract money", bet.amount},
        {"Credited", bet.user_amount},
        {"Fee", bet.comission_amount},
        {"Result", bet.winning},
        {"Status", bet.Won() ? "Passed" : "Failed"},
        {"Win / loss", bet.Won() ? bet.winning_amount : "-0.0"},
        {"Time", bet.added_date},
        {"Selected", OptionName(bet.bet).toLower()},
    });
    // Opened last, when the details are complete; a failed request does not get this far.
    detail.ButtonClick();
}
