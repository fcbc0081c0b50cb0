/*
 * Declares the panel that lists a player's bets for the chosen game, and the button type its view
 * repeats over. A click fills the chosen name, the headings and the list together.
 */
#pragma once

#include "account/lobby/game_switches.h"
#include "account/panels/lobby_panel.h"
#include "core/record_table.h"

namespace wallet {

// Fetch takes this by value, but its declaration needs only the name, so the table's header stays
// out of this one.
struct HistoryGame;

struct HistoryButton {
    QString name;
    QString title;
};
BOOST_DESCRIBE_STRUCT(HistoryButton, (), (name, title))

}  // namespace wallet

// The player's own bets, game by game.
class GameHistory : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(wallet::HistoryButton, buttons)
    PROPERTY(QString, chosen)
    PROPERTY(QString, gameTitle)
    PROPERTY(QString, gameNote)
    PROPERTY(QString, bettext)
    PIECE(RecordTable, list)

public:
    GameHistory(Services& services, const GameSwitches& switches);

    Q_INVOKABLE void ClickButton(const QString& name);

private:
    void OnShown() override;
    void ShowButtons(const QStringList& switchedOn);
    Task<RecordRows> Fetch(wallet::HistoryGame game);
};
