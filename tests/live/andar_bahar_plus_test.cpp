/*
 * Plays rounds of the table through fake server messages and looks at stakes, reels, lit areas,
 * the waiting sign and the timer ring. A round is opened, closed with its cards and then followed
 * on the clock, since the reels stop one after another. The order of status and timer messages
 * matters, because it decides when the waiting sign goes.
 */
#include "live/card/andar_bahar_plus/andar_bahar_plus_manager.h"
#include "support/live_world.h"

namespace {

using testing::ElementsAre;

struct AndarBaharPlus : LiveTableTest<AndarBaharPlusManager> {
    AndarBaharPlus() : LiveTableTest("ander_bahar_plus") {}
};

TEST_F(AndarBaharPlus, LeavesEveryStakeToTheServerAndShowsTheWinInTheWallet) {
    // No round is open yet, so this click must not send a bet: the count below is 1 after two
    // clicks.
    table.ClickedArea(22);
    OpenRound("41");
    table.rail.buttonclick(5);
    table.ClickedArea(22);
    EXPECT_EQ(http.Count("place_bet"), 1);
    FakeHttp::Sent& bet = http.Waiting("//api/AnderBaharPlus/place_bet");
    EXPECT_EQ(bet.Field("bet"), "22");
    EXPECT_EQ(bet.Field("amount"), "5000");
    bet.Reply(R"({"wallet": 1234.5})");
    EXPECT_EQ(app.player.storedWallet(), "1234.50");

    const Json round{
        {"id", "41"}, {"status", "1"}, {"main_card", "BLA"}, {"winning", "1"}, {"winning_shape", "17"}};
    CloseRound(round, {"BP2", "RP9", "RSA"});
    // The server may report the same closed round twice. The result must still be asked for once,
    // as checked further down.
    CloseRound(round, {"BP2", "RP9", "RSA"});
    Pass(1.9s);
    // The joker is still spinning at 1.9 s; by 4.1 s all three reels have stopped.
    EXPECT_EQ(table.middle_card.middle(), "");
    Pass(2.2s);
    EXPECT_EQ(table.middle_card.middle(), "bla");
    EXPECT_THAT(table.middle_card.heights(), ElementsAre(160, 0, -160));
    // The last card dealt ends on the bahar reel and the one before it on the andar reel.
    EXPECT_EQ(table.andar_animate_card.middle(), "rp9");
    EXPECT_EQ(table.bahar_animate_card.middle(), "rsa");
    EXPECT_THAT(Lit(), ElementsAre("1", "14", "17"));

    Pass(5s);
    EXPECT_TRUE(table.waiting());
    EXPECT_EQ(http.Count("get_result"), 1);
    http.Waiting("get_result").Reply(R"({"code": 102, "win_amount": 120, "wallet": "1234567.89"})");
    EXPECT_EQ(table.userWinAmount(), "120");
    EXPECT_EQ(app.player.storedWallet(), "1234567.89");

    // A timer that is not a number reads as 0, yet still opens the betting.
    Timer("soon");
    EXPECT_FALSE(table.waiting());
    EXPECT_EQ(table.timer.text(), "0");
    EXPECT_EQ(table.rail.BetAmount(), 10);
}

TEST_F(AndarBaharPlus, TheReelsKeepLastRoundsCardsUntilTheJokerStops) {
    const auto reels = [&] {
        return std::vector{table.andar_animate_card.middle(), table.middle_card.middle(),
                           table.bahar_animate_card.middle()};
    };
    OpenRound("41");
    CloseRound({{"id", "41"}, {"status", "1"}, {"main_card", "BLA"}, {"winning", "1"}},
               {"BP2", "RP9", "RSA"});
    Pass(9s);
    EXPECT_THAT(reels(), ElementsAre("rp9", "bla", "rsa"));
    EXPECT_TRUE(table.waiting());

    Timer("15");
    EXPECT_FALSE(table.waiting());
    Status({{"id", "42"}, {"status", "0"}});
    EXPECT_THAT(reels(), ElementsAre("rp9", "bla", "rsa"));
    CloseRound({{"id", "42"}, {"status", "1"}, {"main_card", "RS5"}, {"winning", "0"}}, {"BLQ", "RPK"});
    Pass(1.9s);
    EXPECT_THAT(reels(), ElementsAre("rp9", "bla", "rsa")) << "while the joker spins";
    Pass(0.2s);
    // At 2.1 s the joker and the andar reel show the new round, while the bahar reel keeps its old
    // card until its own stop.
    EXPECT_THAT(reels(), ElementsAre("blq", "rs5", "rsa"));
    Pass(2s);
    EXPECT_THAT(reels(), ElementsAre("blq", "rs5", "rpk"));

    // Only the timer that opens the betting takes the sign down.
    Pass(7s);
    EXPECT_TRUE(table.waiting());
    // Round 42 had its timer before its status. Here the status comes first, so the betting is
    // already open when the timer arrives and the sign stays.
    Status({{"id", "43"}, {"status", "0"}});
    Timer("15");
    EXPECT_TRUE(table.waiting());
}

TEST_F(AndarBaharPlus, TheRingBlinksThroughItsLastFiveSeconds) {
    TimerFillController& ring = table.timerFillController;
    Timer("5");
    EXPECT_TRUE(ring.red());
    Pass(0.6s);
    Timer("4");
    // The ring changes every half second: red until 0.5, off until 1.0, then red again. At 0.6 s
    // it is off; a restart by the new timer would show red here.
    EXPECT_FALSE(ring.red()) << "the blink is not started again";
    Pass(0.5s);
    EXPECT_TRUE(ring.red());

    Timer("20");
    EXPECT_FALSE(ring.red());
    EXPECT_EQ(ring.fillAmount(), 1);

    Timer("2");
    Timer("-3");
    // A blink still running from the timer of 2 would be red at 1.1 s, so this moment shows that
    // the negative timer stopped it.
    Pass(1.1s);
    EXPECT_FALSE(ring.red());
    EXPECT_EQ(ring.fillAmount(), 0);
}

}  // namespace
