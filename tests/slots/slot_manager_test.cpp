/*
 * Plays whole rounds of the slot game against a faked server. A round opens with a status of 0 and
 * a timer, may take one bet over HTTP, closes with a status of 1 that carries the grid, and then
 * asks for get_result. The tests check that reels, lit lines and wallet follow what the server
 * sent at these steps. SlotWorld sends the messages and reads the reels back in the server's own
 * form.
 */
#include "slots/slot_manager.h"

#include "support/world.h"

namespace {

using namespace slot_game;

struct SlotWorld : World {
    SlotWorld() {
        // `game` is built before this body runs, so its socket is there to be accepted.
        sockets.Accept();
        SignIn("1250.55");
        // Failing the request leaves the balance at the one signed in with.
        http.Waiting("/User/wallet").Fail();
    }

    void Status(int id, int status, const QString& grid = {}) {
        // Payline 99 matches no line of the machine, so a win that cannot be lit is covered too.
        Json round{
            {"id", id}, {"status", status}, {"winnings", Json::array({{{"payline", 2}}, {{"payline", 99}}})}};
        // Without a grid the loop never runs and `reel_grid` is left out altogether.
        for (const QChar code : grid) round["reel_grid"].push_back(QString(code).toStdString());
        sockets.Push("slot_game_status", ToText({{"game_data", Json::array({round})}}));
    }

    void Open(int id, int seconds) {
        Status(id, 0);
        sockets.Push("slot_game_timer", QString::number(seconds));
    }

    // As the server writes a grid: row by row from the top.
    QString Showing() {
        QString grid;
        // Row 0 is the bottom row, hence the count downwards. The symbol's number picks the
        // letter: 0 is *, 1 is A, 4 is W.
        for (int row = kRows - 1; row >= 0; --row) {
            for (auto& reel : game.slot.slotGroupsBeh) grid += "*ABCW"[reel.GetSymbol(row).symbol()];
        }
        return grid;
    }

    SlotManager game{app};
};

TEST(Slots, TheReelsRestOnTheServersGrid) {
    struct Case {
        const char* name;
        int secondsLeft;
        const char* reply;  // None: no bet.
        Seconds untilClose;
    };
    const Case cases[] = {
        {"no bet", 12, nullptr, 12s},
        {"early bet", 15, R"({"wallet": 1240.55})", 15s},
        {"late bet", 1, R"({"wallet": 1240.55})", 100ms},
        {"refused bet", 5, R"({"code": 402, "message": "No"})", 5s},
        {"grid as the reels are about to stop", 2, R"({"wallet": 1240.55})", 7.2s},
        {"grid after they have stopped", 2, R"({"wallet": 1240.55})", 12s},
    };
    // One machine for all, so that each spin also starts from wherever the last one ended.
    SlotWorld world;
    QString grid = "AAAB*WCBAC*BCWA";
    int round = 0;
    for (const Case& each : cases) {
        // Moves the first four letters to the end, so that a grid left over from the last round
        // cannot pass for this one.
        std::ranges::rotate(grid, grid.begin() + 4);
        world.Open(++round, each.secondsLeft);
        if (each.reply) {
            world.game.PutBet();
            world.http.Waiting("socket/api/slotgame/place_bet").Reply(each.reply);
        }
        world.Pass(each.untilClose);
        world.Status(round, 1, grid);
        world.Pass(7s);
        // Waiting throws if the request has not gone out by now. Its failure must not disturb the
        // reels, which are read afterwards.
        world.http.Waiting("get_result").Fail();
        EXPECT_EQ(world.Showing(), grid) << each.name;
        world.Pass(5s);
    }
}

TEST(Slots, OnePressIsOneBetAndOnlyTheServerMovesTheWallet) {
    SlotWorld world;
    world.sockets.Push("slot_game_timer", "11");
    world.game.PutBet();
    ASSERT_EQ(world.http.Count("place_bet"), 0) << "no status has named the round yet";

    world.Open(7, 10);
    for (int i = 0; i < 3; ++i) world.game.slot.controls.LineBetMinus_Click();
    world.game.PutBet();
    world.game.slot.controls.LineBetPlus_Click();
    world.game.PutBet();
    world.game.PutBet();
    ASSERT_EQ(world.http.Count("place_bet"), 1);
    FakeHttp::Sent& bet = world.http.Waiting("place_bet");
    // Player and round both happen to be 7: `user_id` comes from SignIn, `game_id` from Open.
    EXPECT_EQ(bet.AllFields(),
              (Fields{{"user_id", "7"}, {"token", "session-token"}, {"game_id", "7"}, {"amount", "5"}}));
    bet.Reply(R"({"wallet": 1234567.89})");

    world.Pass(10s);
    world.Status(7, 1, "AAAB*CCCCCBBBBB");
    world.Pass(7s);
    // Still the balance from the bet's reply, with nothing added for the winning line. The win
    // arrives with the result's own wallet: 1234567.89 + 2.5 = 1234570.39.
    EXPECT_EQ(world.app.configuration.GetWallet(), "1234567.89");
    for (const auto& line : world.game.slot.winController.lines) {
        EXPECT_EQ(line.highlighted(), line.number() == 2);
        EXPECT_EQ(line.win.has_value(), line.number() == 2) << "only the server's lines are celebrated";
    }

    world.http.Waiting("get_result").Reply(R"({"code": 103, "win_amount": 2.5, "wallet": "1234570.39"})");
    EXPECT_EQ(world.game.winWalletText(), "2.5");
    EXPECT_EQ(world.app.configuration.GetWallet(), "1234570.39");
}

TEST(Slots, OnceTheRoundHasClosedNoBetGoesOutUntilTheNextOpens) {
    SlotWorld world;
    world.Open(7, 3);
    world.Pass(3s);
    world.Status(7, 1, "AAAB*CCCCCBBBBB");
    // Seconds on the timer do not reopen round 7. That takes a status of 0, as Open sends for
    // round 8.
    for (const char* seconds : {"0", "4"}) {
        world.sockets.Push("slot_game_timer", seconds);
        world.game.PutBet();
    }
    EXPECT_EQ(world.http.Count("place_bet"), 0) << "its grid is on the reels already";

    world.Pass(6s);
    world.http.Waiting("get_result").Reply(R"({"code": 101})");
    world.Open(8, 12);
    world.game.PutBet();
    EXPECT_EQ(world.http.Waiting("place_bet").Field("game_id"), "8");
}

TEST(Slots, AGridWithAnUnknownSymbolIsNotPlayed) {
    SlotWorld world;
    world.Open(1, 10);
    world.Status(1, 1, "aAAB*CCCCCBBBBB");
    // After a good grid 7s are enough for get_result to go out, as the tests above show, so 8s
    // would reveal it here.
    world.Pass(8s);
    EXPECT_EQ(world.http.Count("get_result"), 0);
    EXPECT_EQ(world.game.slot.slotGroupsBeh[0].rotation(), 0);
}

}  // namespace
