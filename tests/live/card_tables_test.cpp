/*
 * Plays rounds at four card tables against fake sockets, HTTP and time. A test opens a round, taps
 * areas, pushes a closing status and then passes time in steps; the checks between the steps pin
 * down when areas light up, when the result is requested and when cards and coins leave. Requests
 * wait until the test answers them, so it decides what the table knows at each moment. The string
 * given to a fixture is what the table's events begin with.
 */
#include "live/card/andar_bahar/andar_bahar_manager.h"
#include "live/card/baccarat/baccarat_manager.h"
#include "live/card/jackpot/jpt_socket_manager.h"
#include "live/card/red_black/rb_manager.h"
#include "support/live_world.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RedBlack : LiveTableTest<RBManager> {
    RedBlack() : LiveTableTest("red_black") {}
};

TEST_F(RedBlack, ShowsColourAndRuleOnceAndCountsAnyPaybackAsAWin) {
    OpenRound("41");
    table.ClickedArea(4);
    // The area's index is not the code the server gets: area 4 goes out as 6. The winning rule is
    // numbered differently again, as rule 5 lights 6 further down.
    EXPECT_EQ(http.Waiting("//api/RedBlack/place_bet").Field("bet"), "6");
    const Json round{{"id", "41"}, {"status", "1"}, {"winning", "2"}, {"winning_rule", "5"}};
    CloseRound(round, {"BP4", "BP5", "BP6"});
    // The same closing status twice must still give one show and one get_result, which the count
    // below checks.
    CloseRound(round, {"BP4", "BP5", "BP6"});
    EXPECT_FALSE(table.gamestart());

    Pass(4.6s);
    EXPECT_THAT(Lit(), ElementsAre("2", "6"));
    Pass(3.5s);
    EXPECT_EQ(http.Count("//api/RedBlack/get_result"), 1);
    // Code 103 with an amount of 0.5 still brings the winning toast, so the amount decides and not
    // the code.
    http.Waiting("get_result").Reply(R"({"code": 103, "win_amount": 0.5})");
    EXPECT_EQ(LastToast(), "congratulation!! You Won 0.5");
    Pass(2s);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
}

TEST_F(RedBlack, EndsOnlyOnAStatusWithCardsInTheLastSecond) {
    OpenRound("41");
    // This status has cards but comes before the last second, and the next one comes in the last
    // second but has no cards. Neither may end the round, so twelve seconds later no result has
    // been requested.
    Status({{"id", "41"}, {"status", "1"}}, {{"game_cards", {{{"card", "BP4"}}}}});
    CloseRound("41", "1");
    Pass(12s);
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(http.Count("get_result"), 0);
}

TEST_F(RedBlack, OnlyColourRefusesTheWholeWallet) {
    SignIn("10");
    OpenRound("41");
    // The default stake of 10 equals the wallet. One of the seven areas refuses that and the other
    // six send it. No bet is answered in between, so a waiting bet takes nothing off the wallet
    // the next tap is checked against.
    for (int area = 0; area < 7; ++area) table.ClickedArea(area);
    EXPECT_THAT(toasts, ElementsAre("Insufficient Balance"));
    EXPECT_EQ(http.Count("place_bet"), 6);
}

struct Baccarat : LiveTableTest<BaccaratManager> {
    Baccarat() : LiveTableTest("baccarat") {}
};

TEST_F(Baccarat, RefusesQuietlyAndEndsWithoutCards) {
    // The timer is requested under the name ander_bahar_timer, although this table's own events
    // begin with baccarat.
    EXPECT_THAT(sockets.TextsOf("ander_bahar_timer"), ElementsAre("ander_bahar_timer"));
    OpenRound("41");
    table.ClickedArea(0);
    http.Waiting("//api/Baccarat/place_bet").Reply(R"({"code": 406, "message": "Too late"})");
    EXPECT_EQ(table.board[0].own(), 0);

    // The round ends although the status brings no cards. The pair given as x lights nothing,
    // while the one given as 1 adds a second lit area to the winner's.
    CloseRound({{"id", "41"}, {"status", "1"}, {"winning", "2"}, {"player_pair", "x"}, {"banker_pair", 1}});
    Pass(4.6s);
    EXPECT_THAT(Lit(), ElementsAre("4", "2"));
    http.Waiting("//api/baccarat/get_result").Reply(R"({"code": 101})");
    Pass(2.5s);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Baccarat, TiesCountToTheBankersShareAndTheWholeWalletIsRefused) {
    SignIn("10");
    // Of the four rows one is 0, which makes 25%. The 1 and the two 2s are counted together, 3 of
    // 4, which makes 75%.
    Status({{"id", "1"}, {"status", "0"}},
           {{"last_winning", {{{"winning", 0}}, {{"winning", 1}}, {{"winning", 2}}, {{"winning", 2}}}}});
    table.ShowHistoryPrediction();
    EXPECT_EQ(table.history.shares[0].label, "25%");
    EXPECT_EQ(table.history.shares[1].label, "75%");

    // A stake of 10 from a wallet of 10 is refused before anything is sent, for area 2 as well,
    // whereas Red Black sends it for six of its areas.
    table.ClickedArea(2);
    EXPECT_EQ(LastToast(), "Insufficient Balance");
    EXPECT_EQ(http.Count("place_bet"), 0);
}

struct Jackpot : LiveTableTest<JPTSocketManager> {
    Jackpot() : LiveTableTest("jackpot") {}
};

TEST_F(Jackpot, FollowsTheServersAmountsWithinItsWindow) {
    const Json open{{"id", "41"}, {"status", "0"}};
    // An open status without a timer does not open the betting yet, so the tap is turned away.
    Status(open);
    table.ClickedArea(0);
    EXPECT_EQ(LastToast(), "Please wait for the round to start");

    Timer("15");
    Status(open);
    // The total on area 0 stays at the server's 70 after a stake of 10 is accepted; adding it
    // locally would show 80.
    Status(open, {{"set_amount", "70"}, {"high_card_amount", 900}});
    table.ClickedArea(0);
    http.Waiting("//api/jackpot/place_bet").Reply();
    EXPECT_EQ(table.board[0].own(), 10);
    EXPECT_EQ(table.board[0].total(), 70);
    EXPECT_EQ(table.board[5].total(), 900);

    CloseRound("41", "5", {"BP4", "RS4", "BP6"});
    // A repeated close without cards must not start the ending again, so one get_result is
    // expected in the end.
    CloseRound("41", "5");
    EXPECT_FALSE(table.gamestart());
    Pass(4.6s);
    EXPECT_THAT(Lit(), ElementsAre("5"));
    Pass(6s);
    EXPECT_EQ(http.Count("//api/jackpot/get_result"), 1);
    EXPECT_EQ(table.hand.turn(), 0);
}

struct AndarBahar : LiveTableTest<AndarBaharManager> {
    AndarBahar() : LiveTableTest("ander_bahar") {}
};

TEST_F(AndarBahar, DealsEachCardToItsSideThenPaysAndClears) {
    Status({{"id", "41"}, {"status", "0"}, {"main_card", "RSK"}});
    Timer("15");
    EXPECT_EQ(table.maincard.face(), "rsk");
    table.ClickedArea(1);
    EXPECT_EQ(http.Waiting("socket/api/AnderBahar/place_bet").SentAs(), Encoding::JsonObject);

    // The unreadable second card is skipped but keeps its place: after 3.3 seconds BPK is the
    // third entry, cards[2], yet lies at place 3. Closing the gap would shift the later cards to
    // other places.
    CloseRound("41", "1", {"BL2", "??", "RP9", "BPK"});
    Pass(2.1s);
    EXPECT_EQ(table.deal.cards.count(), 1);
    Pass(1.2s);
    EXPECT_EQ(table.deal.cards[2].picture, "bpk");
    EXPECT_EQ(table.deal.cards[2].place, 3);
    EXPECT_THAT(Lit(), ElementsAre("1"));

    Pass(5s);
    EXPECT_EQ(http.Count("//api/AnderBahar/get_result"), 1);
    EXPECT_EQ(table.deal.cards.count(), 0);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
}

TEST_F(AndarBahar, AnOpenStatusInTheLastSecondDoesNotUseUpTheRoundsEnd) {
    OpenRound("41");
    // This status comes in the last second but still says 0, so nothing is dealt. It must not mark
    // round 41 as ended either, or the real close below would be ignored as a repeat.
    CloseRound({{"id", "41"}, {"status", "0"}}, {"BL2"});
    EXPECT_EQ(table.timer.text(), "0");
    Pass(3s);
    EXPECT_EQ(table.deal.cards.count(), 0);

    CloseRound("41", "0", {"BL2"});
    Pass(3s);
    EXPECT_EQ(table.deal.cards.count(), 1);
}

TEST_F(AndarBahar, AResumeKeepsTheStakesButNotTheCoins) {
    OpenRound("41");
    table.ClickedArea(0);
    http.Waiting("place_bet").Reply();
    Q_EMIT platform.resumed();
    sockets.Accept();
    // The same round id comes back over the second connection, so the stake of 10 is kept, while
    // the coins on the table are not thrown again.
    OpenRound("41");
    EXPECT_EQ(sockets.connections, 2);
    EXPECT_EQ(table.board[0].own(), 10);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
}

}  // namespace
