/*
 * Tests the colour prediction page, where a stake is typed into a slip for a coded choice and each
 * room has its own socket namespace and request path. Stakes show up once the server accepts them,
 * belong to one round of one room, and are restored from the status after a resume. The tests
 * answer requests late or after a switch on purpose, to check that a reply does not land in the
 * wrong round or room. The last one checks how amounts are shortened.
 */
#include "live/wheel/color_rooms/cpv_socket_manager.h"
#include "support/live_world.h"

namespace {

class ColorRooms : public LiveTableTest<CPV_Socket_Manager> {
protected:
    ColorRooms() : LiveTableTest("color_prediction") {}

    // Takes the slip's steps in order: choose the code, type the quantity, confirm. The slip may
    // refuse, so a call does not guarantee a request.
    void Place(const char* code, const char* quantity) {
        table.bet(code);
        table.slip.OnChangeText(quantity);
        table.placebet();
    }
    // Gives an empty string for a code without a stake, because value() then returns an invalid
    // QVariant.
    QString Own(const char* code) const { return table.stakes.labels().value(code).toString(); }
};

TEST_F(ColorRooms, PlaysARoundFromBetToResult) {
    EXPECT_EQ(table.phase(), "Waiting for the next round");
    table.bet("12");
    EXPECT_EQ(LastToast(), "Please wait for the round to start");
    OpenRound("41");
    Timer("75");
    // 75 seconds are one minute and 15 seconds.
    EXPECT_EQ(table.timertext(), "01:15");
    EXPECT_EQ(table.phase(), "Time remaining");

    Place("12", "20");
    Place("12", "30");
    FakeHttp::Sent& bet = http.Waiting("/api/ColorPrediction/place_bet");
    EXPECT_EQ(bet.SentAs(), Encoding::JsonObject);
    bet.Reply(R"({"wallet": "1264.5"})");
    // The first bet has been answered, so this reply goes to the second. The stakes add up, 20 +
    // 30 = 50, while the wallet is replaced by the one in the latest reply.
    http.Waiting("place_bet").Reply(R"({"wallet": "1234.5"})");
    EXPECT_EQ(Own("12"), "50");
    EXPECT_EQ(app.configuration.GetWallet(), "1234.50");
    EXPECT_EQ(table.useramount(), "1.2k");

    CloseRound("41", "0");
    CloseRound("41", "0");
    EXPECT_FALSE(table.gamestart());
    EXPECT_EQ(table.phase(), "Bets closed");
    Pass(1s);
    // Round 42 opens one second after the close, while the end of round 41 is still running. That
    // end must request the result of 41 once and leave the new stake of 5 alone.
    OpenRound("42");
    Place("3", "5");
    http.Waiting("place_bet").Reply();
    Pass(2.1s);
    EXPECT_EQ(Own("3"), "5") << "the old round's end leaves the new round's stakes";
    EXPECT_EQ(http.Count("get_result"), 1);
    http.Waiting("get_result").Reply(R"({"code": 102, "win_amount": 75})");
    EXPECT_EQ(table.result.period(), "Period: 30 Sec 41");
    EXPECT_EQ(table.result.colour(), "Red");
    EXPECT_EQ(table.result.smallbig(), "Small");
    // The wallet from the profile is shown in full, unlike the one from a bet's reply, which was
    // shortened to 1.2k.
    http.Waiting("/api/User/profile").Reply(R"({"user_data": [{"wallet": "1234567.89"}]})");
    EXPECT_EQ(table.useramount(), "1234567.89");
    // Together with the next step this brackets the closing of the result at about seven seconds
    // after the reply.
    Pass(6.9s);
    EXPECT_TRUE(table.result.open());
    Pass(0.2s);
    EXPECT_FALSE(table.result.open());
}

TEST_F(ColorRooms, SendsOnlyStakesThatFit) {
    OpenRound("41");
    table.slip.selectamount(1000);
    // Zero, a negative quantity and one far too large are each refused with the same toast, and
    // none is sent.
    for (const char* quantity : {"0", "-3", "999999999"}) Place("1", quantity);
    EXPECT_EQ(toasts, QStringList(3, "Please Select Amount"));
    EXPECT_EQ(http.Count("place_bet"), 0);
}

TEST_F(ColorRooms, ARoomSwitchForgetsTheRoundAndItsBigBet) {
    // Code 15 is Big and 16 is Small. A stake on one blocks the other within the round, and the
    // switch below has to lift that block along with the stakes.
    OpenRound("41");
    Place("15", "1");
    table.bet("16");
    EXPECT_EQ(LastToast(), "You cannot place the bet on Small");

    table.ChooseRoom(2);
    EXPECT_EQ(table.roomTabs()[table.roomTab()], "3 Min");
    sockets.Accept();
    EXPECT_EQ(sockets.nameSpace, "/color_prediction_3min");
    // A timer alone is not enough in the new room: the status must first name the round, and the
    // next timer then starts it.
    sockets.Push("color_prediction_3min_timer", "100");
    EXPECT_FALSE(table.gamestart()) << "the new room's round is not known yet";

    sockets.Push("color_prediction_3min_status", R"({"game_data": [{"id": "41", "status": "0"}]})");
    sockets.Push("color_prediction_3min_timer", "99");
    // The old room's bet is answered only now. Both rooms happen to be in a round 41, so the id
    // cannot tell them apart, and the stake must still not appear here.
    http.Waiting("ColorPrediction/place_bet").Reply();
    EXPECT_EQ(Own("15"), "");
    Place("16", "1");
    EXPECT_EQ(http.Waiting("ColorPrediction3Min/place_bet").Field("bet"), "16");
}

TEST_F(ColorRooms, AResumeRestoresTheStakesOfTheSameRound) {
    OpenRound("41");
    Status({{"id", "41"}, {"status", "0"}});
    Q_EMIT platform.resumed();
    sockets.Accept();
    // The stakes come back from the status: my_bet_big is put under code 15, and an amount of 0
    // gets no label.
    Status({{"id", "41"}, {"status", "0"}}, {{"my_bet_11", 40}, {"my_bet_big", 7}, {"my_bet_2", 0}});
    EXPECT_EQ(table.stakes.labels(), (QVariantMap{{"11", "40"}, {"15", "7"}}));
}

TEST_F(ColorRooms, ListsBetsAndShowsTheirOwnRound) {
    OpenRound("41");
    table.history.clickedmyhistory();
    // Code 10 has no size to show, and a bet that won 0.00 is listed as the loss of its stake,
    // -20. The second row lacks several fields and must still be listed.
    http.Waiting("myHistory").Reply(R"({"game_data": [
        {"id": "9", "color_prediction_id": "17", "bet": "10", "amount": "20", "winning_amount": "0.00"},
        {"bet": "5", "winning_amount": "90.00"}]})");
    http.Waiting("GameHistory").Reply(R"({"last_winning": [{"id": "40", "winning": "3"}]})");

    const auto& rows = table.history.rows;
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows[0].size, "");
    EXPECT_EQ(rows[0].amount, "-20");
    EXPECT_EQ(rows[1].marker, (QStringList{"green", "violet"}));

    table.history.DetailHistory(0);
    http.Waiting("get_bet_details").Reply(R"({"bet_id_details": {"id": "9", "winning_amount": "0.00"}})");
    // The details reply names no round. The 17 comes from the clicked row, not from round 40 of
    // the game history.
    EXPECT_EQ(table.history.details[1].value, "17");
    EXPECT_EQ(table.history.details[7].value, "-0.0");
}

TEST(ShortAmounts, KeepOneDecimalBelowTenThousand) {
    // 2550 has to become 2.6k, although the double 2.55 lies slightly below that value and plain
    // one-decimal printing would give 2.5. From 10000 a zero decimal is dropped, so 10k but 12.5k.
    // Text that is no number stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"}, {"1000", "1.0k"}, {"2550", "2.6k"}, {"10000", "10k"}, {"12500", "12.5k"}, {"x", "x"},
    };
    for (const auto& [amount, shown] : cases) EXPECT_EQ(FormatNumber(amount), shown);
}

}  // namespace
