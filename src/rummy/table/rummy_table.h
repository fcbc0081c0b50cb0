#pragma once

#include "cardroom/card_table.h"
#include "rummy/table/results.h"

// A point, pool or deal rummy table: sends the hand's moves and lays out what the server makes of them.
class RummyTable : public CardTable, private rummy::Moves {
    Q_OBJECT
    QML_CONTROLLER
    const rummy::Variant& variant_;  // First, because the pieces are made from it.

    PIECE(RummyHand, hand, app, variant_.hand, *this)
    PROPERTY(QString, title, variant_.title)
    PROPERTY(bool, keepsPoints, !Is(rummy::Game::Point))
    PROPERTY(QString, gameidtext)
    PROPERTY(bool, waiting, !Is(rummy::Game::Point))
    PROPERTY(QString, join)  // What the waiting overlay counts.
    PROPERTY(bool, canDrop)
    PROPERTY(bool, canDeclareBack)
    PROPERTY(QString, prompt)  // What the player is to do, in a word,
    PROPERTY(QString, hint)    // and in a line.

    PROPERTY(bool, resultsShown)
    ROWS(rummy::ResultRow, results)
    PROPERTY(QString, jokertoshow)
    PROPERTY(QString, countdownText)
    PROPERTY(bool, closed)  // No game follows these results.

    PIECE(PopUpUtil, pointsPanel, app.clock)
    PROPERTY(QStringList, pointsPlayers)
    ROWS(RecordRow, pointsRows)

public:
    RummyTable(Services& services, const rummy::Variant* variant);

    Q_INVOKABLE void API_CALL_pack_game() { SendHand("pack-game"); }
    Q_INVOKABLE void API_CALL_declareBack();
    Q_INVOKABLE void showpoints();
    Q_INVOKABLE void OnInviteButtonClick();

Q_SIGNALS:
    void cardDrawn(int seat, bool fromOpenPile);
    void cardDiscarded(int seat);

private:
    bool Is(rummy::Game game) const { return variant_.game == game; }

    void Listen();
    void GetTable() override;
    void CALL_Leave_table() override;
    void SendTable(const QString& event, const QString& players, const QString& boot, const QString& id);
    void SendHand(const QString& event);
    void API_CALL_get_card() override { socket.Emit("get-card", Session()); }
    void API_CALL_get_drop_card() override { socket.Emit("get-drop-card", Session()); }
    void API_CALL_drop_card(const QString& code) override;
    void API_CALL_declare() override { SendHand("declare"); }
    void API_CALL_Wrongdeclare() override { SendHand("wrong-delclare"); }

    void OnMyCard(const QString& text);
    void OnDropCard(const QString& text);
    void OnStartGame(const QString& text);

    Routine Poll() override;
    void ShowWaiting();
    void ShowDrawnCard();
    void ShowPlayers();
    void ShowDrop() { canDrop = game_.mayDrop && hand.dealt(); }
    void ShowTurn();
    void ShowPrompt();
    Routine GiveTurn();

    void ShowResults();
    Routine StartCountdown(int seconds);
    void resettostart();

    // What is known of the game that is being played.
    struct Progress {
        bool seenPlaying = false;
        bool cardsAsked = false;
        bool waitforchaal = false;  // The first turn's timer waits for the deal.
        bool hadTurn = false;
        bool declaredBack = false;
        bool mayDrop = false;    // As far as the status goes.
        QString currentchaalid;  // Whose draw was shown last.
    };

    rummy::RummyGameData status_;
    Progress game_;
    QString endedGame_;
    bool in_game_ = true;
    RoutineGroup turn_;
};
