/*
 * Works the wallet's panels for withdrawing, the statement and the game histories through one
 * WalletHome. A panel asks the server when it is opened or a button is pressed, and fills its list
 * from the reply. The tests hold replies back to see that a second tap, a reopened panel or a
 * switch to another game is not upset by a late answer.
 */
#include "wallet/wallet_home.h"

#include "support/lobby_world.h"

namespace {

class WalletPanels : public LobbyTest {
protected:
    WalletHome home{app, session};
};

TEST_F(WalletPanels, ADoubleTapWithdrawsOnceAndRefreshesTheWallet) {
    WithdrawManager& screen = home.withdrawal;
    screen.SetWithdrawlOption(5);
    screen.Open();
    http.Waiting("/api/Redeem/list")
        .Reply(R"({"List": [{"id": 1, "amount": 100}, {"id": 2, "amount": 500}]})");
    screen.ApplyCustomWithdraw();
    EXPECT_EQ(LastToast(), "Please enter amount");

    screen.custominput = "300";
    // Row 0 is sent as redeem_id 2, so the rows do not keep the order of the reply.
    screen.ApplyWithdraw(0);
    screen.ApplyWithdraw(0);
    // 300 is a valid amount, so only the withdrawal under way stops it. The tap after the reply
    // must not send it either.
    screen.ApplyCustomWithdraw();
    FakeHttp::Sent& request = http.Waiting("/Redeem/Withdraw");
    EXPECT_EQ(request.AllFields(), SessionAnd({{"mobile", ""}, {"redeem_id", "2"}, {"type", "1"}}));
    request.Reply();
    screen.ApplyCustomWithdraw();
    EXPECT_EQ(http.Count("/Redeem/Withdraw") + http.Count("/Withdraw_custom"), 1);

    // A withdrawal that went through asks for the wallet again, which is where the new winnings
    // come from.
    http.Waiting("/User/wallet").Reply(R"({"wallet": "500.00", "winning_wallet": "450.00"})");
    EXPECT_EQ(screen.winning_wallet(), "450.00");
}

TEST_F(WalletPanels, AFailedWithdrawalStaysOpenAndARefusedOneCloses) {
    WithdrawManager& screen = home.withdrawal;
    screen.Open();
    screen.custominput = "abc";
    screen.ApplyCustomWithdraw();
    // No answer came, so the popup stays open for another try. A refusal is an answer: it is told,
    // the popup closes, and the wallet is not fetched because nothing was withdrawn.
    http.Waiting("Withdraw_custom").Fail();
    EXPECT_TRUE(screen.popup.open());

    screen.ApplyCustomWithdraw();
    http.Waiting("Withdraw_custom").Reply(R"({"code": 406, "message": "No amount"})");
    EXPECT_EQ(LastToast(), "No amount");
    EXPECT_FALSE(screen.popup.open());
    EXPECT_EQ(http.Count("/User/wallet"), 0);
}

TEST_F(WalletPanels, TheStatementShowsOneReplyToThePaisaAndLeavesOutWhatItCannotRead) {
    StatementManager& screen = home.statement;
    screen.Open();
    // Closing and reopening leaves two requests waiting, and the rows of just one reply may
    // appear.
    screen.popup.ButtonCancel();
    Pass(1s);
    screen.Open();
    http.Waiting("getStatement").Reply(R"({"statement": [{"source": "Stale"}]})");
    http.Waiting("getStatement")
        .Reply(
            R"({"statement": [{"amount": "1234567.89"}, {"amount": "n/a"}, {"source": {}}, {"amount": "-75.50"}, {"amount": 0}]})");
    // The entry whose source is an object is left out without a gap in the numbers. Text that is
    // no number stays as sent, and zero takes a plus sign but a colour of its own.
    EXPECT_EQ(Lines(screen.list),
              (QStringList{"1||||(+1234567.89)|", "2||||n/a|", "3||||(-75.5)|", "4||||(+0)|"}));
    EXPECT_EQ(screen.list.rows[0].tint, QColor(0, 255, 0));
    EXPECT_EQ(screen.list.rows[2].tint, QColor(255, 0, 0));
    EXPECT_EQ(screen.list.rows[3].tint, QColor(255, 235, 4));
}

TEST_F(WalletPanels, EachHistoryReadsItsOwnMembers) {
    // The second entry cannot be read, and only it is left out.
    const QString entry = R"([{"amount": 1, "invest": 2, "game_id": 3, "user_amount": 4, "winning_amount": 5,
        "comission_amount": 6, "commission_amount": 7, "admin_commission": 8}, {"added_date": []}])";
    const struct {
        const char *game, *route, *list, *heading, *line;
    } cases[] = {
        {"Aviator", "/aviator_myHistory", "game_data", "Bet", "1|1|4 (6)|"},
        {"teen_patti", "/teenpatti_gamelog_history", "TeenPattiGameLog", "Bet", "1|2|5 (8)|"},
        {"point_rummy", "/rummy_gamelog_history", "RummyGameLog", "Game ID", "1|3|4 (6)|"},
        {"pool_rummy", "/wallet_history_rummy_pool", "GameLog", "Table ID", "1|3|4 (7)|"},
        {"jhandi_munda", "/jhandiMunda_gamelog_history", "JhandiMundalog", "Bet", "1|1|4 (6)|"},
    };
    // The values in entry all differ, so the line shows which members were read. For teen_patti, 2
    // is invest, 5 winning_amount and 8 admin_commission; pool_rummy takes 7 from
    // commission_amount where point_rummy takes 6 from comission_amount.
    for (const auto& each : cases) {
        home.history.ClickButton(each.game);
        http.Waiting(each.route).Reply(QString(R"({"%1": %2})").arg(each.list, entry));
        EXPECT_EQ(home.history.bettext(), each.heading);
        EXPECT_EQ(Lines(home.history.list), QStringList{each.line});
    }

    // The two colour games share a list: the rooms' is told apart by its note.
    home.history.ClickButton("color_prediction_vertical");
    EXPECT_EQ(home.history.gameNote(), "Timed rooms");
    home.history.ClickButton("color_prediction");
    EXPECT_EQ(home.history.gameNote(), "");

    home.history.ClickButton("roulette");
    home.history.ClickButton("andar_bahar");
    // The roulette reply arrives after andar_bahar was chosen, so its rows must not appear under
    // that heading.
    http.Waiting("_roulette").Reply(R"({"GameLog": )" + entry + '}');
    EXPECT_EQ(home.history.list.rows.count(), 0) << "another game's bets";
}

TEST_F(WalletPanels, TheHistorysButtonsFollowTheSwitches) {
    EXPECT_EQ(home.history.buttons.count(), 20);
    // The buttons follow the change at once. andar_bahar_plus stays although the switches do not
    // name it.
    home.lobby.switches.activegamenames = QStringList{"roulette"};
    ASSERT_EQ(home.history.buttons.count(), 2);
    EXPECT_EQ(home.history.buttons[0].name, "roulette");
    EXPECT_EQ(home.history.buttons[1].name, "andar_bahar_plus");
}

}  // namespace
