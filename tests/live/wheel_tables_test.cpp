/*
 * Plays rounds on three live tables while the test acts as the server: it opens and closes rounds,
 * answers the HTTP requests a table leaves waiting, and moves time forward by hand. A closing
 * status starts a timed show that lights the winner, and by its end the table asks for the result.
 * Many checks hang on the time passed since the status, so a change to a show's length moves them.
 */
#include "live/wheel/animal_roulette/animal_roullet_manager.h"
#include "live/wheel/car_roulette/car_roulette_manager.h"
#include "live/wheel/color_table/color_predication_manager.h"
#include "support/live_world.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AnimalRoulette : LiveTableTest<AnimalRoulletManager> {
    AnimalRoulette() : LiveTableTest("animal_roulette") {}
};

// A click is turned away in two ways: before a timer message has come, and while a count runs with
// no round open.
TEST_F(AnimalRoulette, OnlyCode200PlacesABet) {
    table.ClickedArea(7);
    EXPECT_EQ(LastToast(), "Please wait for the round to start");
    Timer("15");
    table.ClickedArea(7);
    EXPECT_EQ(LastToast(), "Game is not active");

    OpenRound("41");
    table.ClickedArea(7);
    table.ClickedArea(7);
    // Areas count from zero and the request from one, so area 7 goes out as bet 8. Neither click
    // has been answered yet, which lets one be refused and the other accepted.
    EXPECT_EQ(http.Waiting("//api/AnimalRoulette/place_bet").Field("bet"), "8");
    http.Waiting("place_bet").Reply(R"({"code": 402, "message": "Over the limit", "wallet": "1"})");
    EXPECT_EQ(LastToast(), "Over the limit");
    EXPECT_EQ(app.player.wallet(), "1000.00");
    http.Waiting("place_bet").Reply(R"({"wallet": "990"})");
    EXPECT_EQ(table.board[7].own(), 10);
    EXPECT_EQ(app.player.wallet(), "990.00");
}

TEST_F(AnimalRoulette, TheLightStopsOnTheCardInItsSecondLap) {
    OpenRound("41");
    CloseRound("41", "3", {"8"});
    Pass(4.45s, 10ms);
    // The light ends one below the 8 given at the close, 8 - 1 = 7, while the lit label is the
    // winning 3. At 4.45 s it is still one card short.
    EXPECT_EQ(table.lamps.currentIndex(), 6);
    Pass(0.8s);
    EXPECT_EQ(table.lamps.currentIndex(), 7);
    EXPECT_THAT(Lit(), ElementsAre("3"));
    Timer("15");
    EXPECT_FALSE(table.gamestart()) << "not while the show runs";
}

TEST_F(AnimalRoulette, AResultOutsideTheRingStillSettles) {
    OpenRound("41");
    CloseRound("41", "9", {"9"});
    // The show has to end even without a card to stop on, or the next round could not open.
    Pass(8.2s);
    EXPECT_EQ(http.Count("//api/AnimalRoulette/get_result"), 1);
    EXPECT_EQ(http.Count("User/wallet"), 1);
    OpenRound("42");
    EXPECT_TRUE(table.gamestart());
}

TEST_F(AnimalRoulette, AResumeAsksForTheTimerOnceTheNewLinkIsUp) {
    Q_EMIT platform.resumed();
    sockets.Accept();
    EXPECT_EQ(sockets.TextsOf("animal_roulette_timer").size(), 2) << "one for each connect";
}

struct CarRoulette : LiveTableTest<CarRouletteManager> {
    CarRoulette() : LiveTableTest("car_roulette") {}
};

TEST_F(CarRoulette, LampsAndCarHaltAtTheWinnerAndTheResultBringsTheWallet) {
    OpenRound("41");
    EXPECT_TRUE(table.banner.shown());
    Timer("14");
    EXPECT_FALSE(table.banner.shown());

    CloseRound("41", "6", {"6"});
    Pass(5.1s);
    // Winner 6 is index 5. Lamp and car must both be there after 5.1 s.
    EXPECT_EQ(table.lamps.currentIndex(), 5);
    EXPECT_EQ(table.car.position().toPoint(), QPoint(784, 572));
    EXPECT_THAT(Lit(), ElementsAre("6"));

    Pass(2s);
    http.Waiting("web/api/CarRoulette/get_result")
        .Reply(R"({"code": 103, "diff_amount": 10, "wallet": "990"})");
    EXPECT_EQ(LastToast(), "Better Luck Next Time, You Lost 10");
    EXPECT_EQ(sound.effects.last(), "stop-bet.mp3");
    EXPECT_EQ(app.player.wallet(), "990.00");
    Pass(1s);
    EXPECT_EQ(table.paceCar.position().toPoint(), QPoint(182, 348));
}

TEST_F(CarRoulette, AResultOutsideTheRingStillSettles) {
    OpenRound("41");
    // The winner is no number here. The link stays up, so the second timer request below comes
    // from the end of the round, not from a reconnect.
    CloseRound("41", "car");
    Pass(10.6s);
    EXPECT_EQ(http.Count("get_result"), 1);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
    EXPECT_EQ(sockets.TextsOf("car_roulette_timer").size(), 2);
}

struct ColorTable : LiveTableTest<ColorPredicationManager> {
    ColorTable() : LiveTableTest("color_prediction") {}
};

TEST_F(ColorTable, SpinsOnceToTheWinningNumberAndThenHasAHistory) {
    OpenRound("41");
    table.ClickedArea(11);
    http.Waiting("socket/api/ColorPrediction/place_bet").Reply();
    table.showhistory();
    EXPECT_EQ(LastToast(), "Please play atleast 1 round to view winning history");

    // The same closing status comes twice. A second show would ask for the result again, which the
    // count of one below rules out.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Timer("1");
        Status({{"id", "41"}, {"status", "1"}, {"winning", "3"}}, {{"last_winning", {{{"winning", "3"}}}}});
        EXPECT_FALSE(table.gamestart());
    }
    Pass(4.1s);
    // Each number takes 36 degrees, so 3 rests at 360 - 108 = 252; fmod drops the full turns.
    EXPECT_NEAR(std::fmod(table.wheelAngle(), 360), 360 - 3 * 36, 0.001);
    EXPECT_THAT(Lit(), ElementsAre("3"));
    table.showhistory();
    EXPECT_TRUE(table.history.open());

    Pass(4s);
    EXPECT_EQ(http.Count("socket/api/ColorPrediction/get_result"), 1);
    EXPECT_THAT(table.coins.Coins(), IsEmpty());
}

TEST_F(ColorTable, ALostLinkWaitsForAResumeWhichKeepsTheRoundsCoins) {
    OpenRound("41");
    table.ClickedArea(0);
    http.Waiting("place_bet").Reply();
    sockets.Cut();
    Pass(10s);
    EXPECT_EQ(sockets.connections, 1);

    Q_EMIT platform.resumed();
    sockets.Accept();
    // The id is the one from before the cut, so the coin on area 0 must survive.
    OpenRound("41");
    EXPECT_EQ(table.coins.Coins().size(), 1);
}

}  // namespace
