#pragma once

#include "cardroom/card_table.h"
#include "teenpatti/teen_patti_records.h"
#include "teenpatti/teen_patti_seat.h"

namespace teenpatti {

// A coin on its way to the pot, in it, or on its way to the winner.
struct CoinRow {
    int fromSeat = 0;
    int toSeat = -1;
    QString amount;   // None on a boot coin.
    double spot = 0;  // Where in the pot it lands, from 0 to 1.
};
BOOST_DESCRIBE_STRUCT(CoinRow, (), (fromSeat, toSeat, amount, spot))

}  // namespace teenpatti

// A Teen Patti table of five. The server decides every turn, amount and winner.
class TeenPattiSocketManager : public CardTable {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, tableIdText)
    PROPERTY(QStringList, limits)
    PROPERTY(QString, pot, "0.0")
    ROWS(teenpatti::CoinRow, coins)
    PROPERTY(bool, waiting)   // For the first game.
    PROPERTY(int, countdown)  // To the next; 0 while there is none.
    PROPERTY(bool, gameover)
    PROPERTY(QString, timerColour)  // "green", "yellow" or "red", as the seconds of a turn run out.
    PROPERTY(bool, canSee)          // The player's cards lie dealt and face down, in a game that goes on.

    PROPERTY(QString, stake)
    PROPERTY(QString, doubledStake)
    PROPERTY(bool, offersSideShow)  // In place of the show.
    PROPERTY(QString, typetext)
    PROPERTY(bool, sideShowAsked)
    PROPERTY(QString, sideShowAsker)

    PROPERTY(bool, faceOff)
    PROPERTY(int, faceOffLead)  // 1 once the player has won it, -1 once the opponent has.
    PIECE(TeenPattiSeat, mySide, app)
    PIECE(TeenPattiSeat, otherSide, app)

public:
    explicit TeenPattiSocketManager(Services& services);

    Q_INVOKABLE void SeeGame() { Send("see-card", Session()); }
    Q_INVOKABLE void Chaal(bool doubled);
    Q_INVOKABLE void CALL_Pack() { SendMove("pack-game", teenpatti::PackData{Session(), "0"}); }
    Q_INVOKABLE void ShowGame() { SendMove("show-game", Session()); }
    Q_INVOKABLE void GameSideShow();
    Q_INVOKABLE void slideshowyes() { AnswerSideShow("1"); }
    Q_INVOKABLE void slideshowno() { AnswerSideShow("0"); }

private:
    using Status = teenpatti::TPGameResponseData;

    void Send(const QString& event, const Record auto& record) {
        LogDebug("Sending " + event + ": " + QString::fromStdString(WriteRecord(record).dump()));
        socket.Emit(event, record);
    }
    // Closes the turn's buttons, so that a second tap cannot stake again.
    void SendMove(const QString& event, const Record auto& record) {
        if (Myself()->StopChaal()) Send(event, record);
    }
    void AnswerSideShow(const QString& type);
    void OnMoveAnswered(const QString& text);
    void ShowSeconds();
    void OfferSee();
    void GetTable() override;
    void CALL_Leave_table() override;
    bool Seats(const cardroom::SocketResponse& reply) const override;
    void OnSeated() override;
    Routine StartDelay();
    // No game has been dealt, and none that ended is being shown.
    bool AwaitsAGame() const;

    Routine Poll() override;
    void showandsideshowbtn();
    void UpdateUI();
    bool ChaalAnim();
    Routine ShowPot(QString amount, Seconds delay);
    Routine MoveAllCards();
    void showfromtocard();
    void ShowTurn();
    void ShowOwnCards();
    TeenPattiSeat* SeatHolding(const QString& userId) const;

    void gamestatus2();
    Routine ShowWinner(Status decided);
    Routine FaceOff(Status decided);
    void coindistribute(int seat);
    Routine restartgamedelay(int winnerSeat);
    void Tick(int left);
    void ResetGame();

    // What is known of the game that is being played.
    struct Progress {
        bool dealStarted = false;
        bool cardsShown = false;
        QString user_type = "0";  // "1" if a bot sits at the table.
        QString moveid;           // Who threw the last coin.
        QString showcardid;       // The side show whose cards were shown last.
    };

    std::vector<TeenPattiSeat*> profiles_;
    Status status_;
    Progress game_;
    bool slideShowBool_ = false;  // The request that is open has been put to the player.
    std::optional<QString> endedGame_;
    RoutineGroup startDelay_;
    RoutineGroup cardMotions_;
    RoutineGroup potLanding_;
    RoutineGroup result_;
};
