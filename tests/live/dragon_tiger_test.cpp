/*
 * Follows the Dragon Tiger table from a tap through the bet request, the closing status, the
 * turning of the cards and the result to the fetched wallet. The tests then disturb that path with
 * a lost result, a wallet that no longer covers the chip, a repeated close and a next round that
 * opens before the last one has ended. Late replies and delayed steps must stay with the round
 * they began in.
 */
#include "live/card/dragon_tiger/dragon_tiger_manager.h"
#include "support/live_world.h"

namespace {

class DragonTiger : public LiveTableTest<DragonTigerManager> {
protected:
    DragonTiger() : LiveTableTest("dragon_tiger") {}
};

TEST_F(DragonTiger, PlaysARoundFromBetToWallet) {
    OpenRound("41");
    EXPECT_TRUE(table.running());
    table.rail.buttonclick(2);
    table.ClickedArea(1);
    FakeHttp::Sent& bet = http.Waiting("web/api/DragonTiger/place_bet");
    // Compares the complete set of fields, so an extra or a missing one fails too. The chip at
    // index 2 is worth 100.
    EXPECT_EQ(bet.AllFields(), (Fields{{"user_id", "7"},
                                       {"token", "session-token"},
                                       {"game_id", "41"},
                                       {"bet", "1"},
                                       {"amount", "100"}}));
    bet.Reply(R"({"wallet": "900.00"})");
    EXPECT_EQ(table.board[1].own(), 100);
    Pass(2s);

    CloseRound("41", "1", {"BP3", "RSK"});
    EXPECT_EQ(LastToast(), "winning: 1 , Game Id: 41");
    EXPECT_FALSE(table.running()) << "under STOP BET";
    // The tiger's card is still face down after two seconds and shows after 3.2.
    Pass(2s);
    EXPECT_EQ(table.tigerCard.face(), "");
    Pass(1.2s);
    EXPECT_EQ(table.tigerCard.face(), "rsk");
    EXPECT_TRUE(table.board[1].lit());

    Pass(2.5s);
    FakeHttp::Sent& result = http.Waiting("/api/DragonTiger/get_result");
    EXPECT_EQ(result.SentAs(), Encoding::UrlEncoded);
    // The amount must be written out in full; default formatting with six digits would turn it
    // into 1.23457e+06.
    result.Reply(R"({"code": 102, "win_amount": 1234567.89})");
    EXPECT_EQ(LastToast(), "congratulation!! You Won 1234567.89");
    Pass(2s);
    http.Waiting("/api/User/wallet").Reply(R"({"wallet": 1100.5})");
    EXPECT_EQ(app.player.wallet(), "1100.50");
    EXPECT_TRUE(table.coins.Coins().empty());
    EXPECT_EQ(sockets.TextsOf("dragon_tiger_timer").size(), 2);
}

TEST_F(DragonTiger, ALostResultStillBringsTheSettledWallet) {
    OpenRound("41");
    table.ClickedArea(0);
    http.Waiting("place_bet").Reply(R"({"wallet": "990.00"})");
    CloseRound("41", "0", {"BP3", "RSK"});
    Pass(6s);
    // Even a failed result must lead on to the wallet request, or the player would keep seeing the
    // 990.00 from the time of the bet.
    http.Waiting("get_result").Fail();
    http.Waiting("/api/User/wallet").Reply(R"({"wallet": 1010})");
    EXPECT_EQ(app.player.wallet(), "1010.00");
}

TEST_F(DragonTiger, BetsOnlyWhileOpenAndCovered) {
    // No round is open yet, so this tap sends nothing. The single place_bet counted at the end is
    // the one from the open round.
    table.ClickedArea(0);
    // A wallet of exactly 10 covers the stake of 10 on this table.
    SignIn("10");
    OpenRound("41");
    table.ClickedArea(0);
    http.Waiting("place_bet").Reply(R"({"code": 406, "message": "Too late"})");
    EXPECT_EQ(LastToast(), "Too late");

    SignIn("9.99");
    table.ClickedArea(0);
    EXPECT_EQ(LastToast(), "Insufficient Balance");
    // Once the rail has been refreshed for 9.99, the refusal is worded with a small b, so it comes
    // from a different check than the one above. The two texts must be kept apart.
    table.rail.UpdateButtonInteractability(true);
    table.ClickedArea(0);
    EXPECT_EQ(LastToast(), "Insufficient balance");
    EXPECT_EQ(http.Count("place_bet"), 1);
    EXPECT_EQ(table.board[0].own(), 0);
}

TEST_F(DragonTiger, EndsTheRoundThatClosedOnceWhileTheNextOpens) {
    OpenRound("41");
    table.ClickedArea(0);
    CloseRound("41", "0", {"XX1", "RS2"});
    CloseRound("41", "0");
    Pass(1s);
    // Round 42 opens while the cards of 41 are still to be turned and its bet is unanswered. The
    // reply must not count for 42, and the one result request must still carry 41.
    OpenRound("42");
    http.Waiting("place_bet").Reply(R"({"wallet": "990"})");
    EXPECT_EQ(table.board[0].own(), 0) << "a late reply is not the new round's stake";

    Pass(3s);
    // XX1 is no card the table can show, so that side stays empty without holding up the other.
    EXPECT_EQ(table.dragonCard.face(), "");
    EXPECT_EQ(table.tigerCard.face(), "rs2");
    Pass(10s);
    EXPECT_EQ(http.Count("get_result"), 1);
    EXPECT_EQ(http.Waiting("get_result").Field("game_id"), "41");
}

TEST_F(DragonTiger, SharesAreOfTheRowsSent) {
    Json rows = Json::array();
    // Five rows are 0 and five are 1. The 1s appear in shares[2], not shares[1], which shows that
    // the shares are not in the order of the winning codes.
    for (int i = 0; i < 10; ++i) rows.push_back({{"winning", i % 2}});
    Status({{"id", "1"}, {"status", "0"}}, {{"last_winning", rows}});
    table.ShowHistoryPrediction();
    EXPECT_EQ(table.history.shares[0].label, "50%");
    EXPECT_EQ(table.history.shares[1].label, "0%");
    EXPECT_EQ(table.history.shares[2].label, "50%");
}

}  // namespace
