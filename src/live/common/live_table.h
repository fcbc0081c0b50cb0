#pragma once

#include "core/controller.h"
#include "core/windows/popups.h"
#include "live/common/banner.h"
#include "live/common/bet_board.h"
#include "live/common/chip_rail.h"
#include "live/common/crowd.h"
#include "live/common/live_records.h"
#include "live/common/round_channel.h"
#include "live/common/round_timer.h"
#include "live/common/table_coins.h"

// A stake as it was at the tap. Its reply is applied with these values, whatever the table shows by then.
struct Bet {
    QString roundId;
    int area = 0;
    int amount = 0;
    Spot from = Spot::Player();  // Where its coin comes from, and goes back to if the bet does not stand.
};

// Where the tables differ in placing a bet. Each sends it at the tap; a refusal (406) shows the server's
// message, and a bet that is refused or whose request fails keeps no coin on the table.
struct BetWay {
    enum class Coin {
        AtTap,
        // Once the server has taken the bet (200). Any other code is then a refusal too, and brings nothing.
        WhenTaken,
        None,
    };
    Coin coin = Coin::AtTap;
    bool coinSound = true;      // The coin drops with a sound.
    bool quietRefusal = false;  // A 406 shows nothing; it goes to the log.
};

// The pieces that every live table has, and the few steps that they all take alike. It has no switches and
// runs no round: each game wires the events and tells its own sequence.
class LiveTable : public Controller {
    Q_OBJECT
    QML_CONTROLLER

protected:
    const LiveGame& game;

    PIECE(RoundChannel, channel, app, game)
    PIECE(RoundTimer, timer)
    PIECE(ChipRail, rail, app)
    PIECE(BetBoard, board, app.clock, game)
    PIECE(TableCoins, coins, app)
    PIECE(Crowd, crowd, app, board, coins)
    PIECE(Banner, banner, app)
    PIECE(PopUpUtil, settings, app.clock)
    PROPERTY(QString, roundId)
    PROPERTY(bool, gamestart)  // The player may bet, as far as this side knows.
    PROPERTY(bool, running)    // The clock runs for bets: they are open, time is left, no "STOP BET" is up.

public:
    LiveTable(Services& services, const LiveGame& facts);

    Q_INVOKABLE virtual void ClickedArea(int area) = 0;
    Q_INVOKABLE void Disconnect();

protected:
    // What a table goes by between two statuses.
    struct LastStatus {
        bool received = false;
        bool open = false;
        std::vector<GameData> last_winning;
    } lastStatus;

    // Reads a status event and notes it as the last one.
    template <class Status = LiveStatus<>>
    Status Receive(const QString& text) {
        auto status = ReadStatus<Status>(text);
        roundId = status.Round().id;
        lastStatus = {true, status.Round().IsOpen(), status.last_winning};
        return status;
    }

    // Sets `gamestart` and has the chips follow.
    void SetBetting(bool open);
    // Tells whether betting was closed until now.
    bool OpenBetting();
    // Some tables end a round only on the status that comes while the timer reads 1, once a new connection
    // has settled.
    bool IsLastSecond() const;
    // Shows the round's time as over, and the online crowd as gone.
    void RunTimerOut();
    // Closes the betting on a decided round, and tells whether its end is still to be shown.
    bool CloseDecided(const GameData& round);
    // Zeroes the labels, unless they are the next round's by now.
    void ClearAmounts(const GameData& round);
    // For an open status: a new round zeroes the totals, and a new connection clears the coins.
    void FollowOpenRound(const QString& id);

    Bet BetOn(int area) const { return {roundId(), area, rail.BetAmount()}; }
    // What the stored wallet would hold after the stake: below zero if it does not cover it.
    std::int64_t PaiseLeftAfter(const Bet& bet) const;
    // The usual checks of a tap, for a table that refuses a stake of the whole wallet.
    bool LeavesChange(const Bet& bet);
    // Adds the stake to the board, unless its round has passed.
    void Count(const Bet& bet);
    // Sends the bet and follows the answer, in the table's way.
    Routine PlaceBet(Bet bet, BetWay way = {});
    // What a reply that does not refuse the bet brings: the wallet, the stake counted on code 200, and the
    // chips that the new wallet covers.
    virtual void ApplyReply(const Bet& bet, const JsonResponse& reply);
    // For a bet that does not stand, after its coin has been taken back.
    virtual void Withdraw(const Bet& /*bet*/) {}

    // The winners' sound, and their areas blinking in half seconds.
    void Highlight(const QStringList& codes, int times);
    void AnnounceWinning(const GameData& round);
    // Code 102 is a win and 103 a loss; nothing is shown for any other.
    void AnnounceResult(const BetResult& result);
    // As above, but a loss that paid anything back is a win too. Tells whether it was a win.
    bool AnnounceAnyWin(const BetResult& result);
    // Each asks for the result of a round and announces it, in one of those two ways.
    Routine FetchResult(QString id);
    Routine FetchAnyWin(QString id);
    void AnnounceWin(const BetResult& result);
    void ToastLoss(const BetResult& result);
};
