/*
 * Plays the server against the Teen Patti table, the hand classifier and the list of boots, and
 * checks what they show and send. State reaches the table two ways: socket pushes such as
 * "get-table" and "timer" act directly, while a "trigger" push makes it request /api/game/status,
 * whose reply carries the game. The fixture signs in as user 7 and opens the link, and its Status
 * answers such a request with a base game patched by the test. Dealing, the show, the countdown
 * and the requests that follow take time, so a test must call Pass before it checks them.
 */
#include "support/world.h"
#include "teenpatti/hand_label.h"
#include "teenpatti/teen_patti_get_table.h"
#include "teenpatti/teen_patti_socket_manager.h"

namespace {

TEST(TeenPattiHand, IsClassedByTheFirstRuleThatHolds) {
    // The order of the rules decides where two could hold: rp5 rp5 rp9 has a pair, yet it is a
    // COLOR because the shared suit is tried first. An ace ends Q K A and begins A 2 3, but K A 2
    // does not wrap round and stays a HIGH CARD. Letter case and an underscore, as in RP_Q, make
    // no difference.
    const std::pair<QString, const char*> cases[]{
        {"RP7 BL7 RS7", "SET"},       {"rpa rp2 rp3", "PURE SEQUENCE"}, {"RP_Q BLK RSA", "SEQUENCE"},
        {"rpk bla rs2", "HIGH CARD"}, {"rp5 rp5 rp9", "COLOR"},         {"rp10 bl4 rs10", "PAIR"},
    };
    for (const auto& [cards, label] : cases)
        EXPECT_EQ(teenpatti::EvaluateMyThreeCard(cards.split(' ')), label);
    // A card with no rank throws instead of being classed, so whoever shows a hand has to catch
    // Failure.
    EXPECT_THROW(teenpatti::EvaluateMyThreeCard({"rp2", "rp3", "jkr1"}), Failure);
}

class TeenPatti : public WorldTest {
protected:
    // The member table is built before this body runs, so it cannot read the session or the boot
    // while it is constructed. Both must be set before Accept, because opening the link sends
    // get-table with them.
    TeenPatti() {
        SignIn();
        app.preferences.Set("Gettpboot", "10.00");
        sockets.Accept();
    }

    // A running game of three on the player's turn, with these members changed.
    static QByteArray StatusWith(const QByteArray& changes) {
        // User 8 is listed before user 7 on purpose, so that seating has to turn the list round to
        // put the player in seat 0. The log holds an entry because an empty one means that the
        // game has not begun, and the wallet "lots" checks text that is no number.
        Json status =
            ParseJson(R"({"active_game_id": "41", "game_status": 1, "chaal": "7", "table_amount": "2.50",
            "game_log": [{"user_id": "0"}],
            "table_users": [{"user_id": "8", "name": "A", "user_type": "1"}, {"user_id": "7"},
                            {"user_id": "9", "name": "B", "wallet": "lots"}],
            "game_users": [{"user_id": "7", "packed": "0", "seen": "0"}, {"user_id": "8", "packed": "0"},
                           {"user_id": "9", "packed": "0"}]})");
        // Members are replaced whole, not merged: a test that changes one player has to give the
        // complete game_users list.
        status.update(ParseJson(changes));
        return ToText(status);
    }
    void Status(const QByteArray& changes = "{}") {
        // The push carries no state, it only makes the table send the request that the next line
        // answers.
        sockets.Push("trigger", "call_status");
        http.Waiting("/api/game/status").Reply(StatusWith(changes));
    }

    // Seat 0 is the player; in the base status user 8 has seat 1 and user 9 seat 2.
    TeenPattiSeat& Seat(int number) { return static_cast<TeenPattiSeat&>(*table.seats[number].place); }

    TeenPattiSocketManager table{app};
};

TEST_F(TeenPatti, TakesItsSeatAndAsksForTheFirstGameAfterAPause) {
    EXPECT_EQ(sockets.TextsOf("get-table"),
              QStringList{R"({"user_id":"7","token":"session-token","boot_value":"10.00"})"});
    sockets.Push("get-table", R"({"code": 200, "table_data": [{"table_id": "12"}, {"table_id": "13"}]})");
    EXPECT_EQ(table.tableIdText(), "Table ID: 12");
    // The checks at 6.9 and 7.1 seconds bracket a pause of seven seconds between getting the seat
    // and asking for a game.
    Pass(6.9s);
    EXPECT_TRUE(table.waiting());
    EXPECT_TRUE(sockets.TextsOf("start-game").isEmpty());
    Pass(0.2s);
    EXPECT_FALSE(table.waiting());
    EXPECT_EQ(sockets.TextsOf("start-game"), QStringList{R"({"user_id":"7","token":"session-token"})"});
    sockets.Push("start-game", R"({"code": 406, "message": "Required Minimum 10 Coins to Play"})");
    EXPECT_EQ(LastToast(), "Required Minimum 10 Coins to Play");

    // A number in a trigger is the id of the game. It outlasts the reply for game 40 below, so the
    // next request still asks for 41.
    sockets.Push("trigger", "41");
    http.Waiting("/api/game/status").Reply(R"({"active_game_id": "40", "game_log": []})");
    sockets.Push("trigger", "call_status");
    const auto& asked = http.Waiting("/api/game/status");
    EXPECT_EQ(asked.Field("table_id") + " " + asked.Field("game_id"), "12 41");
}

// Only a table seats the player: any other answer is told, and the table left.
TEST(TeenPattiTable, LeavesUnlessTheServerGivesATable) {
    // Being seated takes a table with an id, and not the 406 code: the first reply names table 12
    // and is still refused, while the last has code 200 but an empty id.
    const std::pair<const char*, const char*> replies[]{
        {R"({"code": 406, "message": "Required Minimum 200 Coins to Play", "table_data": [{"table_id": "12"}]})",
         "Required Minimum 200 Coins to Play"},
        {R"({"code": 403, "message": "You Are Not On Table"})", "You Are Not On Table"},
        {R"({"code": 500, "message": "Server busy", "table_data": []})", "Server busy"},
        {R"({"code": 200, "message": "Success", "table_data": [{"table_id": ""}]})", "Success"},
    };
    for (const auto& [reply, told] : replies) {
        World world;
        world.SignIn();
        world.app.preferences.Set("Gettpboot", "10.00");
        TeenPattiSocketManager table(world.app);
        world.sockets.Accept();
        // Set after the link is open, so that their absence further down shows that leaving
        // removed them.
        for (const char* key : {"create", "join", "table_id"}) world.app.preferences.Set(key, "1");
        world.sockets.Push("get-table", reply);
        EXPECT_EQ(world.LastToast(), QString(told));
        EXPECT_EQ(table.tableId() + table.tableIdText(), "") << reply;
        // The message stays up for about a second and a half before leave-table goes out: nothing
        // at 1.4 seconds, one request at 1.6.
        world.Pass(1.4s);
        EXPECT_TRUE(world.sockets.TextsOf("leave-table").isEmpty());
        world.Pass(0.2s);
        EXPECT_EQ(world.sockets.TextsOf("leave-table").size(), 1) << reply;
        for (const char* key : {"create", "join", "table_id"})
            EXPECT_FALSE(world.app.preferences.Has(key)) << key;
        world.sockets.Push("leave-table", R"({"code": 200})");
        // Longer than the seven seconds after which a seated table asks for a game, so a request
        // still pending from the refused seat would show up here.
        world.Pass(10s);
        EXPECT_EQ(world.app.stage.current(), scene::kHomePage);
        EXPECT_TRUE(world.sockets.TextsOf("start-game").isEmpty()) << reply;
    }

    World world;
    world.SignIn();
    TeenPattiSocketManager table(world.app);
    world.sockets.Accept();
    world.sockets.Push("get-table", R"({"code": 205, "message": "", "table_data": [{"table_id": "12"}]})");
    EXPECT_EQ(table.tableIdText(), "Table ID: 12") << "a table seats the player, whatever the code beside it";
    world.Pass(7.1s);
    EXPECT_EQ(world.sockets.TextsOf("start-game").size(), 1);
}

TEST_F(TeenPatti, SeatsEveryoneBeforeTheFirstGameAndBadgesThemOnlyInIt) {
    // Nobody is in game_users yet, so names and occupied seats must come from table_users alone.
    Status(R"({"game_status": 0, "game_log": [], "game_users": [], "table_amount": "", "chaal": ""})");
    EXPECT_EQ(table.info(), "#41     Teen Patti    ");
    EXPECT_EQ(Seat(1).name() + Seat(2).name(), "AB");
    EXPECT_TRUE(Seat(1).occupied());
    EXPECT_FALSE(Seat(3).occupied());
    EXPECT_EQ(table.stake(), "");

    const std::tuple<const char*, const char*, bool> cases[]{
        {"2.50", "2.5 5", true},
        {"1234567.89", "1234567.89 2469135.78", true},
        {"lots", "lots lots", true},
        {"10", "10 20", false},
    };
    // An amount that is not a number is shown as it came, in both places, rather than doubled. In
    // the last case user 8 has packed, which leaves two in the game, and a side show needs a
    // third.
    for (const auto& [amount, stakes, sideShow] : cases) {
        Json changes{{"table_amount", amount}};
        if (!sideShow)
            changes["game_users"] = ParseJson(R"([{"user_id": "7", "packed": "0"},
            {"user_id": "8", "packed": "1"}, {"user_id": "9", "packed": "0"}])");
        Status(ToText(changes));
        EXPECT_EQ(table.stake() + " " + table.doubledStake(), stakes);
        EXPECT_EQ(table.offersSideShow(), sideShow) << amount;
    }
    EXPECT_TRUE(Seat(1).packed());
    EXPECT_FALSE(Seat(1).waiting());
}

TEST_F(TeenPatti, SeatsThePlayerFirstAndStakesOnceATurn) {
    Status();
    // The reply lists 8, 7, 9: the player is taken out to seat 0 and the others follow in order.
    EXPECT_EQ(Seat(1).name() + Seat(2).name() + Seat(2).wallet(), "ABlots");
    EXPECT_EQ(table.stake() + " " + table.doubledStake(), "2.5 5");
    Pass(1.1s);
    table.Chaal(true);
    // The second tap comes before any answer and must not stake again.
    table.Chaal(true);
    EXPECT_EQ(sockets.TextsOf("chaal"),
              QStringList{R"({"user_id":"7","plus":"1","bot":"1","token":"session-token"})"});

    // A refused stake gives the turn back; without that the side show below would send nothing.
    sockets.Push("chaal", R"({"code": 406})");
    Pass(1.1s);
    table.GameSideShow();
    // The side show goes to the player before user 7 in the order 7, 8, 9, which wraps round to
    // user 9.
    EXPECT_TRUE(sockets.TextsOf("slide-show").value(0).contains(R"("prev_user_id":"9")"));
}

TEST_F(TeenPatti, AsksThePlayerOnceAndShowsOnlyTheirOwnSideShow) {
    const char* others =
        R"({"slide_show": [{"id": "1", "prev_id": "8"}], "slide_show_from_cards": [{"user_id": "9", "card1": "RP2"}],
            "slide_show_to_cards": [{"user_id": "8", "card1": "RP3"}]})";
    // This side show is between users 9 and 8. The player is neither asked nor shown the cards,
    // although the reply contains them.
    Status(others);
    EXPECT_FALSE(table.sideShowAsked());
    EXPECT_EQ(Seat(1).faces()[0], "");

    const char* asked = R"({"slide_show": [{"id": "2", "prev_id": "7", "name": "A"}]})";
    Status(asked);
    EXPECT_EQ(table.sideShowAsker(), "A");
    table.slideshowyes();
    table.slideshowyes();
    EXPECT_EQ(sockets.TextsOf("do-slide-show"),
              QStringList{R"({"user_id":"7","token":"session-token","slide_id":"2","type":"1"})"});
    // The server may repeat a request that has been answered; its id, 2, is remembered, so the
    // question does not open again.
    Status(asked);
    EXPECT_FALSE(table.sideShowAsked());

    // Now the player is one of the two sides, so the other side's card is turned up at seat 1 and
    // the player counts as having seen their own.
    Status(
        R"({"slide_show": [{"id": "2", "prev_id": "7"}], "slide_show_from_cards": [{"user_id": "8", "card1": "RP3"}],
               "slide_show_to_cards": [{"user_id": "7", "card1": "RP4"}]})");
    EXPECT_EQ(Seat(1).faces()[0], "rp3");
    EXPECT_TRUE(Seat(0).seen());
    EXPECT_EQ(Seat(0).play(), "Chaal");  // No longer blind.
}

TEST_F(TeenPatti, DealsOnceAGameAndThrowsACoinForEachNewMove) {
    Status();
    Pass(1.2s);
    // The same game id again: cards and boot coins must not be dealt a second time.
    Status();
    Pass(1.2s);
    // A boot coin from each of the three players, once.
    EXPECT_EQ(table.coins.count(), 3);
    EXPECT_EQ(Seat(2).dealt(), 3);

    // Who moves, how, and the seat and badge that show it; no badge: the same player again, and no coin.
    const std::tuple<const char*, const char*, const char*, int, const char*> moves[]{
        {"8", "1", "1", 1, "Chaal 2x"}, {"8", "0", "0", 1, ""},     {"9", "1", "0", 2, "Blind 2x"},
        {"7", "0", "1", 0, "Chaal"},    {"8", "", "1", 1, "Blind"}, {"9", "0", "0", 2, "Blind"},
    };
    // A move is recognised by a change of player, so the second entry, user 8 again with other
    // flags, adds neither badge nor coin. A plus of "1" adds 2x, and an empty plus reads Blind
    // even though seen is "1". The count starts at 3 for the boot coins, so coins[3] is the coin
    // of the first move.
    for (int coins = 3; const auto& [who, plus, seen, seat, badge] : moves) {
        const Json action{{"user_id", who}, {"plus", plus}, {"seen", seen}, {"amount", "20.00"}};
        Status(ToText(Json{{"game_log", Json::array({action})}}));
        if (*badge) ++coins;
        EXPECT_EQ(table.coins.count(), coins) << who << plus << seen;
        EXPECT_EQ(Seat(seat).move(), badge);
        Pass(2.1s);
    }
    EXPECT_EQ(table.coins[3].amount + " " + QString::number(table.coins[3].fromSeat), "20 1");
}

TEST_F(TeenPatti, OffersALookOnlyAtCardsDealtFaceDownInAGameThatGoesOn) {
    Status();
    EXPECT_FALSE(table.canSee());  // They are still being dealt.
    Pass(2s);
    EXPECT_TRUE(table.canSee());
    // Two statuses each take the offer away for their own reason: first the player has packed,
    // then the game is over while the base status has them unpacked again.
    Status(R"({"game_users": [{"user_id": "7", "packed": "1"}, {"user_id": "8", "packed": "0"}]})");
    EXPECT_FALSE(table.canSee());
    Status(R"({"game_status": 2})");
    EXPECT_FALSE(table.canSee());

    // A new game id deals afresh, which brings the offer back before the last status marks the
    // cards as seen.
    Status(R"({"active_game_id": "42"})");
    Pass(2s);
    EXPECT_TRUE(table.canSee());
    Status(
        R"({"game_users": [{"user_id": "7", "packed": "0", "seen": "1"}, {"user_id": "8", "packed": "0"}]})");
    EXPECT_FALSE(table.canSee());
}

TEST_F(TeenPatti, ACardWithoutARankStopsOnlyItsOwnReveal) {
    // XX has no rank, so the hand cannot be classed and no face is turned, not even the two
    // readable ones. The timer shows that the rest of the status was still applied, and the next
    // readable status reveals the hand.
    Status(R"({"cards": [{"card1": "RP2", "card2": "RP3", "card3": "XX"}]})");
    Pass(2s);
    EXPECT_EQ(table.typetext(), "");
    EXPECT_EQ(Seat(0).faces(), QStringList(3, ""));
    EXPECT_TRUE(Seat(0).timerShown());

    Status(R"({"cards": [{"card1": "RP2", "card2": "RP3", "card3": "RP4"}]})");
    Pass(1s);
    EXPECT_EQ(table.typetext(), "PURE SEQUENCE");
    EXPECT_EQ(Seat(0).faces(), (QStringList{"rp2", "rp3", "rp4"}));
}

TEST_F(TeenPatti, GoesHomeOnceAGameRunsWithoutThePlayer) {
    // With an empty log the game has not begun, so missing from table_users is not yet a reason to
    // leave. The second status keeps the base log, and the same absence then sends the player
    // home.
    Status(R"({"game_log": [], "table_users": [{"user_id": "8"}]})");
    Pass(1s);
    EXPECT_NE(app.stage.current(), scene::kHomePage);
    Status(R"({"table_users": [{"user_id": "8"}]})");
    Pass(1s);
    EXPECT_EQ(app.stage.current(), scene::kHomePage);
}

TEST_F(TeenPatti, SitsOutAGameThatItIsNotDealtInto) {
    // User 7 is still in table_users but not in game_users: seated, yet without cards. The others
    // are dealt in as usual, and a tap on chaal sends nothing.
    Status(
        R"({"chaal": "8", "game_users": [{"user_id": "8", "packed": "0"}, {"user_id": "9", "packed": "0"}]})");
    Pass(2s);
    EXPECT_TRUE(Seat(0).waiting());
    EXPECT_EQ(Seat(1).dealt(), 3);
    table.Chaal(false);
    EXPECT_TRUE(sockets.TextsOf("chaal").isEmpty());
}

TEST_F(TeenPatti, FollowsTheTimerAndTheLinkAndLeavesAtOnceWhileItIsDown) {
    sockets.Push("timer", "27");
    // Text that is no number changes the label but leaves the last count, 27, as it was.
    sockets.Push("timer", "soon");
    EXPECT_EQ(table.sockettimertext() + " " + QString::number(table.chaaltimer()), "socket timer: soon 27");
    // The dial's colour by the seconds left; it goes once they are out.
    const std::tuple<const char*, const char*, bool> dials[]{
        {"16", "green", true}, {"15", "yellow", true}, {"6", "yellow", true},
        {"5", "red", true},    {"1", "red", true},     {"0", "red", false},
    };
    // The values sit on both sides of the limits: 16 is green and 15 yellow, 6 is yellow and 5
    // red, 1 still shows the dial and 0 hides it.
    for (const auto& [seconds, colour, shown] : dials) {
        sockets.Push("timer", seconds);
        EXPECT_EQ(table.timerColour(), colour) << seconds;
        EXPECT_EQ(table.turnDialShown(), shown) << seconds;
    }

    // While the link is up, leaving waits for the server's answer, so without one the player is
    // still at the table two seconds later.
    table.leave();
    Pass(2s);
    EXPECT_NE(app.stage.current(), scene::kHomePage);
    EXPECT_EQ(
        sockets.TextsOf("leave-table"),
        QStringList{
            R"({"Id":null,"user_id":"7","token":"session-token","no_of_players":null,"tournament_id":null,"boot_value":null})"});
    sockets.Cut();
    EXPECT_TRUE(table.disconnected());
    Pass(8s);
    sockets.Accept();
    EXPECT_FALSE(table.disconnected());
    EXPECT_EQ(sockets.TextsOf("get-table").size(), 2);

    // With the link down no answer can come, so leave goes home without waiting for one.
    sockets.Cut();
    table.leave();
    Pass(2s);
    EXPECT_EQ(app.stage.current(), scene::kHomePage);
}

// The link comes back by itself, and the seat is asked for again.
TEST_F(TeenPatti, AfterARedialTheGameGoesOnAndOnlyATableThatWaitsAsksForOne) {
    const char* seated = R"({"code": 200, "table_data": [{"table_id": "12"}]})";
    const auto redial = [&] {
        sockets.Cut();
        Pass(2s);
        sockets.Accept();
        sockets.Push("get-table", seated);
    };
    sockets.Push("get-table", seated);
    Pass(6s);
    // Six of the seven seconds have gone when the link drops. The pause starts again with the new
    // seat, so the request comes seven seconds after that and not one.
    redial();  // The request for the first game is lost with the link, and made once it is back.
    Pass(6.9s);
    EXPECT_TRUE(sockets.TextsOf("start-game").isEmpty());
    Pass(0.2s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);

    Status();
    Pass(1.2s);
    redial();
    // Longer than the pause before a first game, so a table that took the redial for a fresh start
    // would have asked by now.
    Pass(8s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);
    EXPECT_FALSE(table.waiting());
    EXPECT_EQ(Seat(0).dealt(), 3);
    EXPECT_TRUE(Seat(0).timerShown());

    // The end of a game asks for the next by itself.
    Status(R"({"game_status": 2, "winner_user_id": "9"})");
    // Steps by frames to stop just as the countdown begins, with a limit of 20 seconds so that a
    // countdown that never comes fails the assertion below instead of hanging.
    for (int frame = 0; frame < 1000 && table.countdown() != 5; ++frame) Pass(20ms);
    ASSERT_EQ(table.countdown(), 5);
    redial();
    // Long enough for both the countdown and the seven seconds after a new seat. Between them they
    // may make one request, the second of this test.
    Pass(15s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 2);
}

TEST_F(TeenPatti, EndsAGameOnceFromTheFirstStatusWithAWinner) {
    Status();
    Pass(2s);
    // Ended but without a winner: the timers stop, yet the closing sequence and the request for
    // the next game wait for a status that names one.
    Status(R"({"game_status": 2})");
    EXPECT_FALSE(Seat(0).timerShown());
    Pass(20s);
    EXPECT_TRUE(sockets.TextsOf("start-game").isEmpty());

    for (int second = 0; second < 40; ++second) {
        Status(R"({"game_status": 2, "winner_user_id": "9"})");
        Pass(1s);
        // The status repeats every second, but the sequence runs from the first one only. The
        // check follows the Pass, so the winner is marked from about 5 to 8 seconds after that
        // first status. A restart on a repeat would move these limits or ask for a second game.
        EXPECT_EQ(Seat(2).winner(), second >= 4 && second < 8) << second;
        // Once it is over, only the winner is marked.
        if (second == 5) EXPECT_EQ(Seat(1).badge() + "|" + Seat(2).badge(), "|Winner");
        // The show is lost: the player's side sinks.
        if (second == 2) EXPECT_EQ(table.faceOff() ? table.faceOffLead() : 0, -1);
    }
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);

    Status(R"({"active_game_id": "42"})");
    Pass(2s);
    EXPECT_EQ(Seat(0).dealt(), 3);
    EXPECT_TRUE(Seat(0).timerShown());
    EXPECT_EQ(Seat(1).badge(), "Seen");  // The next game marks it again.
}

TEST_F(TeenPatti, ShowsTheGameThatEndedWhileTheNextBegins) {
    Status();
    Pass(1.2s);
    // User 8 has packed, so users 7 and 9 are the two left to face each other, and 9 wins.
    Status(R"({"game_status": 2, "winner_user_id": "9", "game_users": [
        {"user_id": "7", "packed": "0", "card1": "RPK", "card2": "BLK", "card3": "RS4", "name": "Me"},
        {"user_id": "8", "packed": "1"},
        {"user_id": "9", "packed": "0", "card1": "RPA", "card2": "BPA", "card3": "RSA", "name": "B"}]})");
    Pass(1s);
    // Game 42 arrives one second into the show. It must not wipe the cards or the winner that the
    // checks below still expect.
    Status(R"({"active_game_id": "42", "game_users": [{"user_id": "8", "packed": "0"}]})");
    Pass(2s);
    ASSERT_TRUE(table.faceOff());
    EXPECT_EQ(table.faceOffLead(), -1);
    EXPECT_EQ(table.mySide.faces(), (QStringList{"rpk", "blk", "rs4"}));
    EXPECT_EQ(table.otherSide.name(), "B");

    // The face-off is over and the cards lie at the seats. Seat 1 stays face down because its
    // player packed.
    Pass(2.3s);
    EXPECT_FALSE(table.faceOff());
    EXPECT_EQ(Seat(2).faces(), (QStringList{"rpa", "bpa", "rsa"}));
    EXPECT_TRUE(Seat(2).winner());
    EXPECT_EQ(Seat(1).faces(), QStringList(3, ""));

    // The game that began meanwhile is fetched once the table is cleared.
    Pass(5.5s);
    // No trigger was pushed: the table asks by itself for the game it had put off. As that game is
    // already running, no countdown follows.
    http.Waiting("/api/game/status").Reply(StatusWith(R"({"active_game_id": "42"})"));
    Pass(1.5s);
    EXPECT_FALSE(Seat(2).winner());
    EXPECT_EQ(Seat(2).faces(), QStringList(3, ""));
    EXPECT_EQ(Seat(2).dealt(), 3);
    EXPECT_EQ(table.countdown(), 0);
}

TEST_F(TeenPatti, CountsDownFiveSecondsAfterAGameThatAllButOneLeft) {
    Status();
    Pass(1.2s);
    Status(R"({"game_status": 2, "winner_user_id": "9", "game_users": [
        {"user_id": "7", "packed": "1", "card1": "RPK", "card2": "BLK", "card3": "RS4"},
        {"user_id": "8", "packed": "1"}, {"user_id": "9", "packed": "0"}]})");
    // With one player left there is no face-off, and the hand is turned up between 2.4 and 2.9
    // seconds. The player sees their own cards there although they packed.
    Pass(2.4s);
    EXPECT_FALSE(table.faceOff());
    EXPECT_EQ(Seat(0).faces()[0], "");
    Pass(0.5s);
    EXPECT_EQ(Seat(0).faces(), (QStringList{"rpk", "blk", "rs4"}));
    EXPECT_TRUE(Seat(2).winner());

    for (int frame = 0; frame < 500 && table.countdown() != 5; ++frame) Pass(20ms);
    // The table is cleared as the countdown starts, so the pot, faces, marks and coins are checked
    // at this very moment. From here 4.9 seconds still show 1, and at 5.1 the request has gone
    // out.
    ASSERT_EQ(table.countdown(), 5);
    EXPECT_EQ(table.pot(), "0.0");
    EXPECT_EQ(Seat(0).faces(), QStringList(3, ""));
    EXPECT_FALSE(Seat(0).packed() || Seat(2).winner());
    EXPECT_EQ(table.coins.count(), 0);
    Pass(4.9s);
    EXPECT_EQ(table.countdown(), 1);
    EXPECT_TRUE(sockets.TextsOf("start-game").isEmpty());
    Pass(0.2s);
    EXPECT_EQ(sockets.TextsOf("start-game").size(), 1);
}

TEST(TeenPattiTables, LeadToTheTableOfTheChosenBoot) {
    World world;
    world.SignIn();
    world.AddScene("TeenPatti_GamePlay");
    TeenPattiGetTable list(world.app);
    list.OnTeenPattiClick();
    world.http.Waiting("/api/game/get_table_master")
        .Reply(R"({"table_data": [{"boot_value": "2.00"}, {"boot_value": "10"}]})");
    // The later reply replaces the rows of the earlier one, so row 0 is the boot of 5.
    world.http.Waiting("/api/game/get_table_master").Reply(R"({"table_data": [{"boot_value": "5"}]})");
    ASSERT_EQ(list.rows.count(), 1);
    list.Play(0);
    EXPECT_EQ(world.app.preferences.Get("Gettpboot"), "5");

    list.OnTeenPattiClick();
    world.http.Waiting("/api/game/get_table_master")
        .Reply(R"({"message": "You are Already On Table", "table_data": [{"boot_value": "50"}]})");
    // A player who is already seated goes straight to the table without choosing a row. The boot
    // stored is then 10, neither the 50 in this reply nor the 5 chosen before.
    EXPECT_EQ(world.app.preferences.Get("Gettpboot"), "10");
    world.Pass(3s);
    EXPECT_EQ(world.app.stage.current(), "TeenPatti_GamePlay");
}

}  // namespace
