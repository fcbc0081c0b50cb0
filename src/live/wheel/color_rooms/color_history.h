#pragma once

#include "core/controller.h"
#include "core/windows/popups.h"
#include "live/wheel/color_rooms/color_room.h"

namespace color_rooms {

// A past round, or one of the player's bets.
struct HistoryRow {
    QString round;
    QString label;  // The winning number, or the option's name.
    QString size;
    QStringList marker;  // The names of its colours.
    QString betId;
    bool won = false;
    QString status;
    QString amount;
};
BOOST_DESCRIBE_STRUCT(HistoryRow, (), (round, label, size, marker, won, status, amount))

struct DetailRow {
    QString name;
    QString value;
};
BOOST_DESCRIBE_STRUCT(DetailRow, (), (name, value))

}  // namespace color_rooms

// The open room's past: the last five results, the two history tabs and the detail of one bet.
class ColorHistory : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(color_rooms::HistoryRow, lastFive)
    ROWS(color_rooms::HistoryRow, rows)  // Of the selected tab.
    PROPERTY(bool, gamehistorybool, true)
    ROWS(color_rooms::DetailRow, details)
    PIECE(PopUpUtil, detail, app.clock)

public:
    using Controller::Controller;

    // Loads the strip and the selected tab.
    void Enter(const color_rooms::Room& room);
    void Fivecoingamehistory();
    void ReloadTab();

    Q_INVOKABLE void clickedgamehistory() { SelectTab(true); }
    Q_INVOKABLE void clickedmyhistory() { SelectTab(false); }
    Q_INVOKABLE void DetailHistory(int row);

private:
    void SelectTab(bool gameHistory);
    Routine LoadRounds(Rows<color_rooms::HistoryRow>& list, std::size_t most);
    Routine MyHistory();
    Routine LoadDetail(color_rooms::HistoryRow row);

    const color_rooms::Room* room_ = nullptr;
    RoutineGroup strip_;
    RoutineGroup tab_;
    RoutineGroup detail_;
};
