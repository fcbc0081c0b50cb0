/*
 * Describes each game's history as data: where to ask, which list of the reply to read, and which
 * members of an entry to show. One entry type and one reply type serve all the games, and a
 * HistoryShape picks from them by member pointer. A new game whose reply fits these members
 * therefore needs only a row in kHistoryGames.
 */
#pragma once

#include <array>

#include "core/aviator_history_records.h"

namespace wallet {

// One bet of any game: each game fills the members that its shape names.
struct HistoryEntry {
    // The members are named after the JSON keys, because the describe macro below passes on their
    // names. Renaming one here changes the key it stands for.
    QString amount;
    QString invest;
    QString game_id;
    QString user_amount;
    QString winning_amount;
    // Both spellings are in use: the default shape reads this one, and kRummyTables reads
    // commission_amount.
    QString comission_amount;
    QString commission_amount;
    QString admin_commission;
    QString added_date;
};
BOOST_DESCRIBE_STRUCT(HistoryEntry, (),
                      (amount, invest, game_id, user_amount, winning_amount, comission_amount,
                       commission_amount, admin_commission, added_date))

using HistoryList = LenientList<HistoryEntry>;

// Every list that a game may answer with.
struct HistoryReply {
    // A game's shape names one of these lists, and the others are not looked at for that game.
    HistoryList game_data;
    HistoryList GameLog;
    HistoryList TeenPattiGameLog;
    HistoryList RummyGameLog;
    HistoryList JhandiMundalog;
    HistoryList Pokerlog;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(HistoryReply, (),
                      (game_data, GameLog, TeenPattiGameLog, RummyGameLog, JhandiMundalog, Pokerlog, code))

// The members of a history reply that are shown, and the heading of the first.
struct HistoryShape {
    // The defaults suit most rows of the table, which then give only what differs. Poker, for one,
    // changes the list and still shows amount, user_amount and comission_amount under "Bet".
    HistoryList HistoryReply::* list = &HistoryReply::GameLog;
    const char* bettext = "Bet";
    QString HistoryEntry::* value = &HistoryEntry::amount;
    QString HistoryEntry::* credited = &HistoryEntry::user_amount;
    QString HistoryEntry::* commission = &HistoryEntry::comission_amount;
};

// The members' order matters, since many rows of the table fill them by position. Rows that skip a
// member name theirs instead.
struct HistoryGame {
    const char* name;  // Also that of the game's switch.
    const char* title;
    Route route;
    HistoryShape shape = {};
    // When true, the button shows only while the active game names contain name. When false, it
    // always shows.
    bool switched = true;
    const char* note = "";  // Beside the title: what sets the list apart from another game's.
};

// Deal and pool rummy show the table's id in place of a stake. They keep the default list,
// GameLog, and the default credited member, user_amount.
inline constexpr HistoryShape kRummyTables{
    .bettext = "Table ID", .value = &HistoryEntry::game_id, .commission = &HistoryEntry::commission_amount};
// Two games share this route, so their requests are the same and only the title and the note tell
// the lists apart.
inline constexpr Route kColorHistory = WebRoute("/api/User/wallet_history_color_prediction");

// In the order of their buttons.
inline constexpr auto kHistoryGames = std::to_array<HistoryGame>({
    {"Aviator", "Aviator", routes::AviatorMyHistory, {.list = &HistoryReply::game_data}},
    {"head_tails", "Head & Tail", WebRoute("/api/User/wallet_history_head_tail")},
    {"roulette", "Roulette", WebRoute("/api/User/wallet_history_roulette")},
    {"color_prediction", "Color Prediction", kColorHistory},
    {.name = "color_prediction_vertical",
     .title = "Color Prediction Vertical",
     .route = kColorHistory,
     .note = "Timed rooms"},
    {"teen_patti",
     "Teen Patti",
     WebRoute("/api/User/teenpatti_gamelog_history"),
     {.list = &HistoryReply::TeenPattiGameLog,
      .value = &HistoryEntry::invest,
      .credited = &HistoryEntry::winning_amount,
      .commission = &HistoryEntry::admin_commission}},
    {"andar_bahar", "Andar Bahar", WebRoute("/api/User/wallet_history")},
    {.name = "andar_bahar_plus",
     .title = "Andar Bahar Plus",
     .route = WebRoute("/api/User/wallet_history_andar_bahar_plus"),
     .switched = false},
    {"dragon_tiger", "Dragon vs Tiger", WebRoute("/api/User/wallet_history_dragon")},
    {"seven_up_down", "Seven Up Down", WebRoute("/api/User/wallet_history_seven_up")},
    {"car_roulette", "Car Roulette", WebRoute("/api/User/wallet_history_car_roulette")},
    {"animal_roulette", "Animal Roulette", WebRoute("/api/User/wallet_history_animal_roulette")},
    {"point_rummy",
     "Point Rummy",
     WebRoute("/api/User/rummy_gamelog_history"),
     {.list = &HistoryReply::RummyGameLog, .bettext = "Game ID", .value = &HistoryEntry::game_id}},
    {"deal_rummy", "Deal Rummy", WebRoute("/api/User/wallet_history_rummy_deal"), kRummyTables},
    {"pool_rummy", "Pool Rummy", WebRoute("/api/User/wallet_history_rummy_pool"), kRummyTables},
    {"bacarate", "Baccarat", WebRoute("/api/User/wallet_history_baccarat")},
    {"jackpot_teen_patti", "Jackpot Teen Patti", WebRoute("/api/User/wallet_history_jackpot")},
    {"red_vs_black", "Red & Black", WebRoute("/api/User/wallet_history_red_black")},
    {"jhandi_munda",
     "Jhandi Munda",
     WebRoute("/api/User/jhandiMunda_gamelog_history"),
     {.list = &HistoryReply::JhandiMundalog}},
    {"poker", "Poker", WebRoute("/api/User/poker_gamelog_history"), {.list = &HistoryReply::Pokerlog}},
});

}  // namespace wallet
