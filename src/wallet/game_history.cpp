/*
 * Shows one game's betting history at a time, driven by the kHistoryGames table. The switches
 * decide which buttons appear, a click looks the name up in the table and sets the headings, and
 * Fetch turns the reply into rows through the member pointers of the game's shape.
 */
#include "wallet/game_history.h"

#include "core/history_date.h"
#include "wallet/history_games.h"

using namespace wallet;

GameHistory::GameHistory(Services& services, const GameSwitches& switches) : LobbyPanel(services) {
    // Runs once here, as the signal reports only later changes of the switches.
    const auto follow = [this, &switches] { ShowButtons(switches.activegamenames()); };
    follow();
    connect(&switches, &GameSwitches::activegamenamesChanged, this, follow);
}

void GameHistory::ShowButtons(const QStringList& switchedOn) {
    std::vector<HistoryButton> rows;
    for (const HistoryGame& game : kHistoryGames) {
        // A game with switched = false, such as andar_bahar_plus, gets its button whatever the
        // switches say.
        if (!game.switched || switchedOn.contains(game.name)) rows.push_back({game.name, game.title});
    }
    buttons.Assign(std::move(rows));
}

void GameHistory::OnShown() {
    // Only the first showing picks a game. Later ones keep the earlier choice and its rows.
    if (chosen().isEmpty()) ClickButton("Aviator");
}

void GameHistory::ClickButton(const QString& name) {
    chosen = name;
    gameTitle = "";
    gameNote = "";
    // Cleared before the lookup, so that an unknown name leaves no other game's title, note or
    // rows on screen.
    list.Clear();
    const auto game =
        std::ranges::find(kHistoryGames, name, [](const HistoryGame& each) { return QString(each.name); });
    if (game == kHistoryGames.end()) return LogDebug("Working Game Name::" + name);

    gameTitle = game->title;
    gameNote = game->note;
    bettext = game->shape.bettext;
    list.Load(Fetch(*game));
}

// Takes the game by value: the coroutine needs its own copy across the await, and shape below
// refers into that copy.
Task<RecordRows> GameHistory::Fetch(HistoryGame game) {
    const auto reply = co_await Ask<HistoryReply>(game.route);
    if (reply.code != reply_code::kOk) co_return {};

    const HistoryShape& shape = game.shape;
    co_return NumberedRows(reply.*shape.list, [&shape](const HistoryEntry& entry, const QString& number) {
        const QString& credited = entry.*shape.credited;
        // A credited "50" with a commission "2" reads "50 (2)" and gets the good tint; "0" or
        // unreadable text counts as 0 and stays plain.
        return RecordRow{{number, entry.*shape.value, credited + " (" + entry.*shape.commission + ')',
                          FormatDateTime(entry.added_date)},
                         credited.toDouble() > 0 ? row_tint::kGood : row_tint::kPlain};
    });
}
