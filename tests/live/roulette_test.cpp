/*
 * Tests both roulette tables and the layout of betting spaces they bet on. The layout tests tie
 * names, server codes, covered numbers and areas on the cloth together. The table tests then run
 * rounds from bet to reset, with the ball, the settling and the buttons each following its own
 * times. Much of the rest concerns replies: a chip counts once the server accepts it, with the
 * stake and the round of its tap, and cancel and repeat must leave the cloth as the server holds
 * it.
 */
#include <cmath>

#include "live/wheel/roulette/flat/roulette_2d_manager.h"
#include "live/wheel/roulette/table/roulette_manager.h"
#include "support/live_world.h"

using namespace roulette;

namespace {

// How far the ball lies from the middle of a pocket, in degrees.
double Miss(const RouletteWheel& wheel, int pocket) {
    // The ball's angle does not include the wheel's, so the wheel's turn is taken off first.
    // remainder folds the difference into -180 to 180, so 359.9 degrees counts as a miss of 0.1
    // and not as almost a full turn.
    return std::abs(std::remainder(wheel.ballAngle() - wheel.turn() - PocketAngle(pocket), 360));
}

TEST(RouletteSpaces, HaveTheServersCodesAndLieWhereTheirNumbersMeet) {
    // The codes run on within each kind of space. Pairs of neighbours such as 1and2 take 49 to 72,
    // pairs such as 1and4 take 75 plus their lower number, so 33and36 is 108, and the corners take
    // 111 to 132. The double zero has two names, is -1 to the server and is pocket 37 here.
    const std::tuple<const char*, int, QList<int>> cases[] = {
        {"high00", -1, {37}},
        {"00", -1, {37}},
        {"high17", 17, {17}},
        {"1and2", 49, {1, 2}},
        {"35and36", 72, {35, 36}},
        {"0and3", 75, {0, 3}},
        {"1and4", 76, {1, 4}},
        {"33and36", 108, {33, 36}},
        {"02and3", 110, {0, 2, 3}},
        {"124n5", 111, {1, 2, 4, 5}},
        {"8911n12", 116, {8, 9, 11, 12}},
        {"10to14", 117, {10, 11, 13, 14}},
        {"32to36", 132, {32, 33, 35, 36}},
    };
    for (const auto& [name, code, numbers] : cases) {
        const BetSpace* space = SpaceNamed(name);
        ASSERT_NE(space, nullptr) << name;
        EXPECT_EQ(space->code, code) << name;
        EXPECT_EQ(space->winningNumbers, numbers) << name;
    }
    EXPECT_EQ(SpaceNamed("19to36")->code, 41);
    EXPECT_EQ(SpaceNamed("2to1row3")->code, 48);

    // Compares each line with all 38 pockets in both directions: its area must touch the cells of
    // the numbers it covers and no other number's cell. Moving an area or changing a list of
    // numbers alone fails here. Cells are skipped because the outer ones cover numbers they do not
    // touch.
    for (const BetSpace& line : BetSpaces()) {
        if (line.IsCell()) continue;
        for (int pocket = 0; pocket <= kDoubleZero; ++pocket) {
            EXPECT_EQ(line.area.intersects(SpaceNamed(StraightName(pocket))->area), line.Covers(pocket))
                << line.name.toStdString() << " and " << pocket;
        }
    }
}

TEST(RouletteSpaces, AFingerTakesTheLineBeforeTheCellsUnderIt) {
    for (const BetSpace& space : BetSpaces()) {
        // Compares addresses, so SpaceAt has to return the entry of BetSpaces() itself and not a
        // copy. The middle of a line also lies over the cells it joins, and the line must win
        // there.
        EXPECT_EQ(SpaceAt(space.area.center()), &space) << space.name.toStdString();
    }
    // One unit inside the upper right corner of 17 a finger already takes the corner space rather
    // than the cell.
    EXPECT_EQ(SpaceAt(SpaceNamed("high17")->area.topRight() + QPointF(-1, 1)), SpaceNamed("17to21"));
    EXPECT_EQ(SpaceAt({-5, 100}), nullptr);
}

// The label sits in the middle of its cell, or moves up from a chip in the lower half.
TEST(RouletteSpaces, AChipOnACellLeavesItsLabelInSight) {
    for (const BetSpace& cell : BetSpaces()) {
        if (!cell.IsCell()) continue;
        const QPointF chip = cell.ChipPlace();
        EXPECT_TRUE(cell.area.contains(chip)) << cell.name.toStdString();
        // The chip's centre keeps half of kChipRoom from the top edge, which leaves the label
        // somewhere to go, and the next check keeps it a quarter of kChipRoom away from the cell's
        // middle, where the label normally sits.
        EXPECT_GE(chip.y() - cell.area.top(), BetSpace::kChipRoom / 2) << cell.name.toStdString();
        EXPECT_GE(QLineF(chip, cell.area.center()).length(), BetSpace::kChipRoom / 4)
            << cell.name.toStdString();
    }
}

class Roulette : public LiveTableTest<RouletteManager> {
protected:
    Roulette() : LiveTableTest("roulette") {}

    // Turns a chip's value into its index on the rail. The value must be in CHIP_VALUES, otherwise
    // the index is one past the last chip.
    void Pick(int value) {
        table.rail.buttonclick(int(std::ranges::find(CHIP_VALUES, value) - CHIP_VALUES.begin()));
    }
    // Taps and has the bet accepted at once. No other place_bet should be waiting, or the reply
    // may go to that one.
    void Bet(const char* space) {
        table.ClickedSpace(space);
        http.Waiting("place_bet").Reply();
    }
    // The name must be a known one, as the pointer is dereferenced without a check.
    double On(const char* space) const { return table.pool.TotalOn(*SpaceNamed(space)); }
};

TEST_F(Roulette, TheBallRestsInEveryPocketBeforeTheTableResets) {
    int round = 0;
    // Plays all 38 pockets at 30 and at 144 frames a second, since a movement added up frame by
    // frame could otherwise end elsewhere at another rate.
    for (const Seconds frame : {1.0s / 30, 1.0s / 144}) {
        for (int pocket = 0; pocket <= kDoubleZero; ++pocket) {
            SCOPED_TRACE(testing::Message() << "pocket " << pocket << ", frame " << frame.count());
            const QByteArray id = QByteArray::number(++round);
            OpenRound(id);
            // The double zero is pocket 37 here but goes over the socket as -1.
            CloseRound(id, QByteArray::number(pocket == kDoubleZero ? -1 : pocket));
            Pass(1s, frame);

            const double wheel = table.wheel.turn();
            const double ball = table.wheel.ballAngle();
            // Over a single frame the wheel must turn backwards and the ball forwards. remainder
            // keeps the sign right when an angle passes 360 within that frame.
            clock.Advance(frame);
            EXPECT_LT(std::remainder(table.wheel.turn() - wheel, 360), 0);
            EXPECT_GT(std::remainder(table.wheel.ballAngle() - ball, 360), 0);

            Pass(14.8s, frame);
            EXPECT_EQ(table.resultText(), PocketText(pocket));
            Pass(1.5s, frame);
            // About 17.3 seconds after the close the ball still has to lie in its pocket, because
            // the table has not been reset yet.
            EXPECT_LT(Miss(table.wheel, pocket), 0.01);
            EXPECT_EQ(table.wheel.ballDrop(), 1);
        }
    }
    // After 76 rounds the list holds 15 results, so older ones are dropped.
    EXPECT_EQ(table.results.count(), 15);
}

TEST_F(Roulette, SettlesEachSpaceOnItsWholeStake) {
    OpenRound("41");
    Pick(10);
    // The three chips on high17 are one stake of 30 when the round is settled, though they go out
    // as three requests of 10.
    for (const char* space : {"high17", "high17", "high17", "17and20", "2to1row2", "red"}) Bet(space);
    EXPECT_EQ(http.sent.front().AllFields(), (Fields{{"user_id", "7"},
                                                     {"token", "session-token"},
                                                     {"game_id", "41"},
                                                     {"bet", "17"},
                                                     {"amount", "10"}}));
    CloseRound("41", "17");
    CloseRound("41", "17");
    Pass(1s);
    OpenRound("42");
    // Round 42 has opened, but the ball of 41 is still running, so this tap is not sent and the
    // count below stays at six.
    table.ClickedSpace("red");
    Pass(15.1s);
    // The win is shown before get_result has been answered, so the table works it out itself. The
    // result text further down follows the server instead: the difference of 60 is shown as -60.
    EXPECT_EQ(table.winText(), "WIN 1320.00");
    EXPECT_EQ(http.Count("place_bet"), 6);
    EXPECT_EQ(http.Count("get_result"), 1);

    FakeHttp::Sent& result = http.Waiting("web//api/roulette/get_result");
    EXPECT_EQ(result.Field("game_id"), "41");
    result.Reply(R"({"code": 103, "win_amount": 0, "diff_amount": 60})");
    EXPECT_EQ(table.winresulttext(), "-60");
    EXPECT_EQ(table.total_bet(), 0);
}

TEST_F(Roulette, ChecksATapBeforeSendingIt) {
    SignIn("100000");
    OpenRound("41");
    for (const char* unknown : {"high40", "felt"}) table.ClickedSpace(unknown);
    Pick(500);
    // Six chips of 500 reach 3000, which is allowed, and the seventh would make 3500. None of the
    // six has been answered, so waiting chips count towards the limit as well.
    for (int i = 0; i < 7; ++i) table.ClickedSpace("odd");
    EXPECT_EQ(LastToast(), "Bet more than 3000 cannot be placed on a single number");
    SignIn("500.00");
    table.ClickedSpace("even");
    EXPECT_EQ(LastToast(), "Insufficient Balance");
    EXPECT_EQ(http.Count("place_bet"), 6);
}

TEST_F(Roulette, TheClothShowsWhatTheServerHolds) {
    OpenRound("41");
    Pick(10);
    Bet("red");
    Pick(50);
    table.ClickedSpace("red");
    Pass(5s);
    // The refusal takes back just the waiting 50 and leaves the accepted 10. The wallet of 1 that
    // came with it is ignored.
    http.Waiting("place_bet").Reply(R"({"code": 500, "message": "No", "wallet": "1"})");
    EXPECT_EQ(LastToast(), "No");
    EXPECT_EQ(On("red"), 10);
    EXPECT_EQ(app.player.wallet(), "1000.00");

    table.Cancel_Bet();
    http.Waiting("cancel_bet").Reply(R"({"code": 406})");
    EXPECT_EQ(On("red"), 10);
    // The cancel is sent first and the chip on odd is accepted while it waits. The cancel's reply
    // may therefore clear only what lay there when it was sent: red goes and the 50 on odd stays.
    table.Cancel_Bet();
    Bet("odd");
    http.Waiting("cancel_bet").Reply();
    EXPECT_EQ(On("red"), 0);
    EXPECT_EQ(table.total_bet(), 50) << "a chip placed after the cancel stays";

    table.Place_Previous_Bet();
    // The first repeat is still unanswered, and that is enough to turn the second away.
    table.Place_Previous_Bet();
    EXPECT_EQ(LastToast(), "Previous bets already placed");
    // Bet -1 lands on the double zero. No space has the code 999, so its 7 is laid nowhere, but
    // the total follows the reply's amount: 50 + 32 = 82.
    http.Waiting("repeat_bet")
        .Reply(R"({"amount": 32, "bet": [{"bet": "-1", "amount": "25"}, {"bet": "999", "amount": "7"}]})");
    EXPECT_EQ(On("high00"), 25);
    EXPECT_EQ(table.total_bet(), 82);
}

TEST_F(Roulette, ARepliedChipCountsWithItsOwnStakeAndRound) {
    OpenRound("41");
    Pick(10);
    table.ClickedSpace("red");
    // Picking 50 before the reply must not change the chip already tapped, which counts as 10 in
    // the total, the floating text and the stack.
    Pick(50);
    http.Waiting("place_bet").Reply();
    EXPECT_EQ(table.total_bet(), 10);
    EXPECT_EQ(table.floatingTexts[0].words, "-10");
    EXPECT_EQ(On("red"), 10);

    // A chip and a repeat are left unanswered until round 42 is open. Their replies carry nothing
    // that names round 41, so the table must remember which round each request was sent in.
    table.ClickedSpace("odd");
    table.Place_Previous_Bet();
    CloseRound("41", "2");
    Pass(17.1s);
    http.Waiting("get_result").Reply(R"({"code": 101})");
    OpenRound("42");
    http.Waiting("place_bet").Reply();
    http.Waiting("repeat_bet").Reply(R"({"amount": 5, "bet": [{"bet": "44", "amount": "5"}]})");
    EXPECT_EQ(table.total_bet(), 0) << "the replies are the last round's";
    EXPECT_EQ(table.pool.stacks.count(), 0);

    Bet("red");
    table.Cancel_Bet();
    http.Waiting("cancel_bet").Reply();
    EXPECT_EQ(table.pool.covered(), QStringList());
    Bet("red");
    EXPECT_EQ(table.pool.covered(), QStringList{"red"}) << "a cancelled space takes a chip again";
}

TEST_F(Roulette, AClosedRoundClosesTheBettingAgainButEndsOnce) {
    OpenRound("41");
    // A further timer tick in an open round must not repeat the sound that announces the betting.
    Timer("14");
    EXPECT_EQ(sound.effects.count("place-bet.mp3"), 1);
    CloseRound("41", "5");
    Pass(17.1s);
    EXPECT_EQ(http.Count("get_result"), 1);

    // A late timer after the end of round 41 opens the betting again. The repeated status has to
    // close it once more, but must not spin, request a result or add to the list a second time.
    Timer("9");
    EXPECT_TRUE(table.gamestart());
    CloseRound("41", "5");
    EXPECT_FALSE(table.gamestart());
    table.ClickedSpace("red");
    Pass(17.1s);
    EXPECT_EQ(http.Count("get_result"), 1);
    EXPECT_EQ(http.Count("place_bet"), 0);
    EXPECT_EQ(table.results.count(), 1);

    OpenRound("42");
    EXPECT_TRUE(table.gamestart());
    // The three times are the opening of 41, the late timer that reopened it, and the opening of
    // 42.
    EXPECT_EQ(sound.effects.count("place-bet.mp3"), 3);
}

TEST_F(Roulette, AWinOnALosingCodeShowsThePopupAndTheOverlayLeavesForTheLobby) {
    OpenRound("41");
    Bet("red");
    CloseRound("41", "1");
    Pass(16.1s);
    // Code 103 with an amount of 50 counts as a win, so the popup depends on the amount. It closes
    // by itself after about four seconds.
    http.Waiting("get_result").Reply(R"({"code": 103, "win_amount": 50})");
    EXPECT_TRUE(table.winPopup());
    EXPECT_EQ(table.winresulttext(), "50");
    Pass(4.1s);
    EXPECT_FALSE(table.winPopup());

    sockets.Cut();
    EXPECT_TRUE(table.disconnected());
    table.Disconnect();
    Pass(2s);
    EXPECT_EQ(app.stage.current(), scene::kHomePage);
}

TEST_F(Roulette, ARoundWithoutAPocketIsNotSettledAndTheNextWorks) {
    OpenRound("41");
    Bet("red");
    // A winning value of x names no pocket. The result is still requested and the stake cleared,
    // but nothing joins the list, and the close-up has to end so that round 42 can play normally.
    CloseRound("41", "x");
    Pass(16.2s);
    http.Waiting("get_result").Reply(R"({"code": 101})");
    EXPECT_EQ(table.total_bet(), 0);
    Pass(2.8s);
    EXPECT_EQ(table.results.count(), 0);
    EXPECT_EQ(table.wheel.closeUp(), 0);
    OpenRound("42");
    EXPECT_EQ(On("red"), 0);
    CloseRound("42", "2");
    Pass(16s);
    EXPECT_EQ(table.resultText(), "2");
}

TEST_F(Roulette, OffersRepeatOnlyWhileItCanWork) {
    EXPECT_FALSE(table.rebetButton());
    OpenRound("41");
    EXPECT_TRUE(table.rebetButton());
    Bet("red");
    // Repeating is offered while the round is open and the player has neither bet in it nor asked
    // for a repeat. Below, asking is enough to withdraw the offer, without waiting for the reply.
    EXPECT_FALSE(table.rebetButton());
    CloseRound("41", "3");
    Pass(17.1s);
    EXPECT_FALSE(table.rebetButton());

    OpenRound("42");
    table.Place_Previous_Bet();
    EXPECT_FALSE(table.rebetButton());
}

TEST_F(Roulette, CancelIsAtHandWhileBetsAreOpenAndAStakeLiesOnTheCloth) {
    EXPECT_FALSE(table.cancelButton());
    OpenRound("41");
    EXPECT_FALSE(table.cancelButton()) << "nothing to cancel yet";
    Bet("red");
    table.Cancel_Bet();
    EXPECT_FALSE(table.cancelButton()) << "one cancel at a time";
    http.Waiting("cancel_bet").Reply(R"({"code": 406})");
    EXPECT_EQ(LastToast(), "No bet to cancel");
    EXPECT_TRUE(table.cancelButton()) << "a refused cancel leaves the stake to cancel";
    table.Cancel_Bet();
    http.Waiting("cancel_bet").Fail();
    EXPECT_TRUE(table.cancelButton()) << "and so does one that got no answer";
    table.Cancel_Bet();
    http.Waiting("cancel_bet").Reply();
    EXPECT_FALSE(table.cancelButton());

    // The accepted cancel has emptied the cloth, so a repeat is sent although red had been bet
    // earlier in this round.
    table.Place_Previous_Bet();
    http.Waiting("repeat_bet").Reply(R"({"amount": 10, "bet": [{"bet": "44", "amount": "10"}]})");
    EXPECT_TRUE(table.cancelButton()) << "repeated bets can be cancelled too";
    CloseRound("41", "3");
    EXPECT_FALSE(table.cancelButton());
    Pass(17.1s);
    http.Waiting("get_result").Reply(R"({"code": 101})");
    EXPECT_FALSE(table.cancelButton());
    OpenRound("42");
    Bet("odd");
    EXPECT_TRUE(table.cancelButton());
}

TEST_F(Roulette, AChipIsAtHandOnlyWhenTheWalletCoversIt) {
    const auto usable = [&] {
        std::vector<int> values;
        for (const ChipRow& chip : table.rail.chips()) {
            if (chip.usable) values.push_back(chip.value);
        }
        return values;
    };
    OpenRound("41");
    SignIn("7.00");
    EXPECT_THAT(usable(), testing::ElementsAre(1, 5));
    SignIn("0.50");
    EXPECT_THAT(usable(), testing::IsEmpty());
}

TEST_F(Roulette, RepeatWaitsForAnOpenStatusNotForTheTimer) {
    Status({{"id", "41"}, {"status", "0"}});
    table.Place_Previous_Bet();
    EXPECT_EQ(http.Count("repeat_bet"), 1) << "the round is open before its timer comes";
    // The refusal ends the waiting repeat, so the toast below can come only from the closed round
    // and not from a repeat already under way.
    http.Waiting("repeat_bet").Reply(R"({"code": 406})");

    CloseRound("41", "3");
    // A late timer opens the betting on chips again, but a repeat goes by the status and stays
    // closed.
    Timer("9");
    table.Place_Previous_Bet();
    EXPECT_EQ(LastToast(), "Game not started");
    EXPECT_EQ(http.Count("repeat_bet"), 1);
}

TEST_F(Roulette, ItsPanelsTakeTheirTimeAndTheVolumeStaysAtTheTable) {
    table.settings.buttonclick();
    // The panel is still growing halfway through its 0.6 seconds and may overshoot its full size,
    // hence the upper bound of 1.2. Closing takes as long, and the panel stays shown until that is
    // over.
    Pass(0.3s);
    EXPECT_GT(table.settings.scale(), 0.5);
    EXPECT_LT(table.settings.scale(), 1.2);
    Pass(0.31s);
    EXPECT_EQ(table.settings.scale(), 1);
    table.settings.buttoncancel();
    Pass(0.5s);
    EXPECT_TRUE(table.settings.shown());
    Pass(0.11s);
    EXPECT_FALSE(table.settings.shown());

    // Values above 1 are cut down to 1.
    table.sound.ChangeVolume(1.7);
    EXPECT_EQ(table.sound.musicVolume(), 1);
    table.sound.ChangeVolume(0.25);
    EXPECT_EQ(sound.musicVolume, 0.25);
    {
        // A second manager stands for the next visit and starts with the volume of 0.25 left by
        // the first. The inner scope matters: destroying the manager is what sets the app's music
        // back to full volume.
        const RouletteAudioManager nextVisit(app.audio);
        EXPECT_EQ(nextVisit.musicVolume(), 0.25);
    }
    EXPECT_EQ(sound.musicVolume, 1) << "the rest of the app plays at full volume";
    table.sound.ChangeVolume(1);

    EXPECT_TRUE(table.sound.volumeSlider());
    table.sound.OnMusicToggleChanged(false);
    EXPECT_FALSE(table.sound.volumeSlider());
    EXPECT_EQ(app.configuration.GetMusic(), "");
}

class FlatRoulette : public LiveTableTest<Roulette2DManager> {
protected:
    FlatRoulette() : LiveTableTest("roulette") {}
};

TEST_F(FlatRoulette, LandsOnTheNumberAndLightsItsCells) {
    // A number lights its own cell with its dozen, half, parity and colour; its column is not
    // among them. The two zeros light nothing but themselves.
    const std::pair<const char*, QStringList> cases[] = {
        {"18", {"high18", "2nd 12", "1to18", "even", "red"}},
        {"35", {"high35", "3rd 12", "19to36", "odd", "black"}},
        {"0", {"high0"}},
        {"-1", {"high00"}},
    };
    for (const auto& [winning, cells] : cases) {
        OpenRound(winning);
        CloseRound(winning, winning);
        Pass(11.2s);
        EXPECT_EQ(table.lit(), cells);
        // The server's text is turned into a pocket first, so that -1 is compared with the double
        // zero's place on the wheel.
        EXPECT_LT(Miss(table.wheel, *PocketOf(winning)), 0.01);
        Pass(6s);
    }
}

TEST_F(FlatRoulette, TheWalletFollowsBetAndResult) {
    OpenRound("41");
    table.ClickedSpace("red");
    // The chip picked after the tap must not change the coin already thrown, which stays worth 10.
    table.rail.buttonclick(3);
    http.Waiting("place_bet").Reply(R"({"wallet": "990"})");
    EXPECT_EQ(table.instantiated_coins[0].value, 10);
    EXPECT_EQ(table.wallet(), "990.00");

    CloseRound("41", "1");
    // The repeated close must not lead to a second result request.
    CloseRound("41", "1");
    Pass(15s);
    EXPECT_EQ(http.Count("get_result"), 1);
    http.Waiting("get_result").Reply(R"({"code": 103, "win_amount": 20})");
    EXPECT_EQ(LastToast(), "congratulation!! You Won 20");
    http.Waiting("/api/User/wallet").Reply(R"({"wallet": "1500"})");
    // This table shortens the wallet from a thousand on, so 990.00 is written out and 1500 becomes
    // 1.5k.
    EXPECT_EQ(table.wallet(), "1.5k");
    EXPECT_EQ(table.instantiated_coins.count(), 0);
}

}  // namespace
