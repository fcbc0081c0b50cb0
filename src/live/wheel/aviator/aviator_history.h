#pragma once

#include "core/controller.h"
#include "live/wheel/aviator/aviator_records.h"

namespace aviator {

struct AviatorAllHistoryRow {
    QString name;
    QString amount;
    QString winning_amount;
    bool won = false;
    QImage avatar;
    int coin = 0;  // The value of the chip that decorates the row.
};
BOOST_DESCRIBE_STRUCT(AviatorAllHistoryRow, (), (name, amount, winning_amount, won, avatar, coin))

// A past flight on the strip, and how high it went: 0 below 2x, 1 from 2x, 2 from 10x.
struct BlastToken {
    QString blast_time;
    int reach = 0;
};
BOOST_DESCRIBE_STRUCT(BlastToken, (), (blast_time, reach))

}  // namespace aviator

// The recent blasts, everyone's bets and the player's own.
class AviatorHistory : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(aviator::BlastToken, last_blasts)
    ROWS(aviator::AviatorAllHistoryRow, all_history)
    ROWS(aviator::AviatorAllHistoryRow, my_history)
    PROPERTY(bool, showsMine)  // The player's own bets are on show.

public:
    static constexpr std::size_t kBlastsShown = 10;

    using Controller::Controller;

    void GetBlastHistory() { blasts_.Restart(LoadBlasts()); }
    void GetGameHistory() { all_.Restart(LoadBets(routes::AviatorGameHistory, all_history)); }
    void GetMyGameHistory() { mine_.Restart(LoadBets(routes::AviatorMyHistory, my_history)); }
    // Shows one of the two lists, as it is now.
    Q_INVOKABLE void ShowMine(bool mine) {
        showsMine = mine;
        mine ? GetMyGameHistory() : GetGameHistory();
    }

private:
    Routine LoadBlasts();
    Routine LoadBets(Route route, Rows<aviator::AviatorAllHistoryRow>& list);
    QImage RandomAvatar() const;

    RoutineGroup blasts_;
    RoutineGroup all_;
    RoutineGroup mine_;
};
