/*
 * Plays rounds at the Seven Up Down, Head Tail and Jhandi Munda tables and checks that coin, jar
 * and dice end up showing what the server sent. It also pins down when a stake counts: Seven Up
 * Down waits for the server's acceptance, while Head Tail adds it at the tap and takes it back on
 * a refusal. As elsewhere, time passes only when a test asks for it and requests wait for its
 * answers.
 */
#include "live/dice/head_tail/ht_manager.h"
#include "live/dice/jhandi_munda/jhandi_munda_manager.h"
#include "live/dice/seven_up_down/seven_up_down_manager.h"
#include "support/live_world.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SevenUpDown : LiveTableTest<sevenupdownmanager> {
    SevenUpDown() : LiveTableTest("seven_up_down") {}
};

TEST_F(SevenUpDown, ThrowsOnlyAnAcceptedStakeAndThatCoinLeavesWithTheRest) {
    OpenRound("41");
    for (const int area : {0, 1, 2}) table.ClickedArea(area);
    // The three taps are answered one after another. Code 406 is passed over in silence and 411
    // shows its message, but the wallet of 1 that comes with that refusal is ignored.
    http.Waiting("place_bet").Reply(R"({"code": 406, "message": "Too late"})");
    EXPECT_THAT(toasts, IsEmpty());
    http.Waiting("place_bet").Reply(R"({"code": 411, "message": "Elsewhere", "wallet": "1"})");
    EXPECT_EQ(LastToast(), "Elsewhere");
    EXPECT_EQ(app.player.wallet(), "1000.00");
    EXPECT_THAT(table.coins.Coins(), IsEmpty());

    // Another chip is picked while the bet on area 2 still waits. The accepted stake is
    // nevertheless the 10 of the tap.
    table.rail.buttonclick(2);
    http.Waiting("place_bet").Reply(R"({"wallet": "990"})");
    EXPECT_EQ(table.board[2].own(), 10);
    EXPECT_EQ(table.coins.Coins().size(), 1);

    Pass(3s);
    CloseRound("41", "2", {"7"});
    Pass(6.5s);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
    // This table plays the whole round without sending anything over the socket.
    EXPECT_THAT(sockets.emitted, IsEmpty());
}

TEST_F(SevenUpDown, ShowsThePictureOfTheSumsArea) {
    struct Case {
        const char* card;
        int sum, area;
    };
    // The sum decides the area: 6 lies below seven and gives area 0, 8 gives 1 and 7 itself gives
    // 2. The winning value x is no help, so the area must come from the card. 13 is not accepted
    // as a sum, which leaves 0 and no winner, yet the result is still requested.
    for (const Case each : {Case{"6", 6, 0}, {"8", 8, 1}, {"7", 7, 2}, {"13", 0, -1}}) {
        SCOPED_TRACE(each.card);
        OpenRound(each.card);
        CloseRound(each.card, "x", {each.card});
        Pass(4s);
        EXPECT_EQ(table.jarSum(), each.sum);
        EXPECT_EQ(table.winner(), each.area);
        Pass(3s);
    }
    EXPECT_EQ(http.Count("//api/SevenUp/get_result"), 4);
}

struct HeadTail : LiveTableTest<HTManager> {
    HeadTail() : LiveTableTest("head_tail") {}
};

TEST_F(HeadTail, WritesThousandsShort) {
    for (const auto [coin, shown] : {std::pair{"999", "999"},
                                     {"1000", "1.0k"},
                                     {"1550", "1.6k"},
                                     {"12345", "12.3k"},
                                     {"lots", "lots"}}) {
        EXPECT_EQ(FormatNumber(coin), shown);
    }
    // The wallet is shortened only above 10000: exactly 10000 is written out and 10000.5 becomes
    // 10k. FormatNumber, in contrast, already shortens 1000.
    SignIn("10000");
    EXPECT_EQ(table.shortWallet(), "10000");
    SignIn("10000.5");
    EXPECT_EQ(table.shortWallet(), "10k");
}

TEST_F(HeadTail, CountsAStakeAtOnceAndTakesARefusedOneBack) {
    // The status restores an earlier stake of 50 on area 1. The tap makes it 60 at once, and the
    // refusal must take off just the new 10, from own stake and total alike.
    Status({{"id", "41"}, {"status", "0"}}, {{"my_tail_bet", "50"}});
    Timer("15");
    const double total = table.board[1].total();
    table.ClickedArea(1);
    EXPECT_EQ(table.board[1].own(), 60);
    EXPECT_EQ(table.board[1].total(), total + 10);

    http.Waiting("//api/HeadTail/place_bet").Reply(R"({"code": 406, "message": "Too late"})");
    EXPECT_EQ(table.board[1].own(), 50);
    EXPECT_EQ(table.board[1].total(), total);
    EXPECT_EQ(LastToast(), "Too late");
}

TEST_F(HeadTail, TheCoinComesDownOnTheServersSide) {
    for (const auto [winning, turn] : {std::pair{"1", 180}, {"0", 0}}) {
        OpenRound(winning);
        CloseRound(winning, winning);
        Pass(5.3s);
        // fmod drops the full turns the coin has made, leaving 180 degrees for 1 and 0 for 0.
        EXPECT_EQ(std::fmod(table.turn(), 360), turn);
        EXPECT_THAT(Lit(), ElementsAre(winning));
        Pass(4s);
    }
    // The wallet is fetched after a result has been answered, not when it is requested. Two rounds
    // have ended here, but one answer brings one fetch.
    EXPECT_EQ(http.Count("User/wallet"), 0);
    http.Waiting("//api/HeadTail/get_result").Reply(R"({"code": 101})");
    EXPECT_EQ(http.Count("User/wallet"), 1);
}

struct JhandiMunda : LiveTableTest<JhandiMundaManager> {
    JhandiMunda() : LiveTableTest("jhandi_munda") {}

    // Finds the symbol by the face with the greatest facing value instead of asking the die for
    // its symbol, so the test sees how the die really lies.
    int SymbolUp(int die) { return std::ranges::max(table.die(die)->faces(), {}, &DieFace::facing).symbol; }
};

TEST_F(JhandiMunda, EveryDieRestsOnItsSymbolUntilTheResultComes) {
    OpenRound("41");
    CloseRound("41", "6", {"6", "5", "4", "3", "2", "1"});
    Pass(7.6s);
    // The list runs from 6 down to 1, so die 0 shows 6 and die 5 shows 1.
    for (int die = 0; die < 6; ++die) EXPECT_EQ(SymbolUp(die), 6 - die);

    http.Waiting("//api/JhandiMunda/get_result").Reply(R"({"code": 101})");
    EXPECT_FALSE(table.die(0)->shown());
    Pass(2.4s);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
}

TEST_F(JhandiMunda, SkipsWhatIsNoSymbolAndHidesNoDieUnderAnother) {
    OpenRound("41");
    // The 7 and the empty entry are skipped without using up a die, so the six dice take the six
    // 2s. The 5 comes seventh and gets no die, but its area lights up all the same.
    CloseRound("41", "2", {"2", "7", "2", "2", "", "2", "2", "2", "5"});
    Pass(4.1s);
    EXPECT_THAT(Lit(), ElementsAre("2", "5"));
    QSet<int> taken;
    for (int die = 0; die < 6; ++die) {
        EXPECT_EQ(table.die(die)->symbol(), 2);
        // A set keeps equal slots once, so six entries mean that no two dice share a slot.
        taken << table.die(die)->slot();
    }
    EXPECT_EQ(taken.size(), 6);
}

}  // namespace
