/*
 * Builds the lobby and the wallet panels as parts of one object and links them where one depends
 * on another.
 */
#pragma once

#include "account/lobby/profile.h"
#include "wallet/crypto.h"
#include "wallet/game_history.h"
#include "wallet/payment_manager.h"
#include "wallet/statement_manager.h"
#include "wallet/withdraw_manager.h"

// The scene "HomePage": the lobby with the wallet's panels over it.
class WalletHome : public QObject {
    Q_OBJECT
    QML_CONTROLLER

    Services& app_;
    SpriteManager& session_;

    // Members are built in the order of their declaration. The lobby must stay above the history,
    // which takes lobby.switches, and app_ and session_ above both.
    PIECE(Profile, lobby, app_, session_)
    PIECE(PaymentManager, payment, app_)
    PIECE(Crypto, crypto, app_)
    PIECE(WithdrawManager, withdrawal, app_)
    PIECE(StatementManager, statement, app_)
    PIECE(GameHistory, history, app_, lobby.switches)

public:
    WalletHome(Services& services, SpriteManager& session) : app_(services), session_(session) {
        // A withdrawal changes the balance on the server, so the lobby fetches the wallet again.
        connect(&withdrawal, &WithdrawManager::withdrawn, this,
                [this] { lobby.Start(lobby.UpdateWallet()); });
    }
};
