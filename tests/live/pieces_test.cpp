/*
 * Tests the parts the live tables share: the chip rail, the coins on the table and the row of
 * cards. The rail has to fit its usable chips and the picked stake to the wallet. The coins are
 * followed frame by frame while they gather and leave, either to the winning player or elsewhere,
 * and the row has to keep cards in their places when one has no picture.
 */
#include "live/common/card_row.h"
#include "live/common/chip_rail.h"
#include "live/common/table_coins.h"
#include "support/world.h"

namespace {

class LivePieces : public WorldTest {
protected:
    // Starts from an empty table and waits until the thrown coins have settled.
    void Lay(int count) {
        coins.Clear();
        for (int i = 0; i < count; ++i) coins.Throw(10, Spot::Online(), 0);
        Pass(1.2s);
    }

    // Follows the coins until all have left, and counts those whose last flight was to the player.
    long PaidToPlayer() {
        const auto toPlayer = [](const TableCoins::Coin& coin) {
            // A single remaining leg that ends at the player means the coin is on its last flight
            // there.
            return coin.way.size() == 1 && coin.way.front().to.anchor == Spot::Player().anchor;
        };
        long most = 0;
        // Covers 150 × 20 ms = 3 seconds. The largest count is kept because the coins disappear as
        // they arrive.
        for (int frame = 0; frame < 150; ++frame) {
            Pass(20ms);
            most = std::max(most, std::ranges::count_if(coins.Coins(), toPlayer));
        }
        EXPECT_TRUE(coins.Coins().empty());
        return most;
    }

    TableCoins coins{app};
    ChipRail rail{app};
};

TEST_F(LivePieces, EveryChipFollowsTheWallet) {
    struct Case {
        const char* wallet;
        int pickedBefore, usable, stake;
    };
    // Signing in with 9000 first lets the chip be picked before the wallet shrinks. With 100 the
    // picked 100 still fits; with 99.99 the stake falls back to 50; with 9.99 it is 0, although
    // one chip stays usable.
    for (const Case each :
         {Case{"5000", 5, 6, 5000}, {"100", 2, 3, 100}, {"99.99", 2, 2, 50}, {"9.99", 3, 1, 0}}) {
        SCOPED_TRACE(each.wallet);
        SignIn("9000");
        rail.UpdateButtonInteractability(true);
        rail.buttonclick(each.pickedBefore);
        SignIn(each.wallet);
        rail.UpdateButtonInteractability(true);
        EXPECT_EQ(std::ranges::count(rail.chips(), true, &ChipRow::usable), each.usable);
        EXPECT_EQ(rail.BetAmount(), each.stake);
    }

    rail.UpdateButtonInteractability(false);
    EXPECT_EQ(std::ranges::count(rail.chips(), true, &ChipRow::usable), 0);
}

TEST_F(LivePieces, AThirdOfTheCoinsVanishAndTheRestLand) {
    // The third is rounded to the nearest whole: none of 1 vanishes, 1 of 2, 3 of 9 and 3 of 10.
    // The callback runs once for each coin that lands.
    for (const auto [laid, left] : {std::pair{1, 1}, {2, 1}, {9, 6}, {10, 7}}) {
        Lay(laid);
        int landed = 0;
        coins.MoveAllCoinsIntoTop(0, false, [&] { ++landed; });
        EXPECT_EQ(PaidToPlayer(), 0);
        EXPECT_EQ(landed, left) << laid;
    }
}

TEST_F(LivePieces, AWinnerGetsAtMostTenCoins) {
    Lay(30);
    coins.MoveAllCoinsIntoTop(0, true);
    EXPECT_EQ(PaidToPlayer(), 10);

    // A result that comes while the coins are gathering still counts.
    Lay(30);
    bool won = false;
    // The condition is read after the gathering, not at the call, so setting won a second later
    // still sends ten coins to the player.
    coins.CoinAnim(Spot::Gather(), Spot::AreaCentre(0), [&] { return won; });
    Pass(1s);
    won = true;
    EXPECT_EQ(PaidToPlayer(), 10);
}

TEST_F(LivePieces, ACardWithoutAPictureKeepsTheOthersInTheirPlaces) {
    CardRow row(app, 4);
    row.TurnUp({{"BP3"}, {"??"}, {"RSK"}}, 400ms);
    Pass(200ms);
    // Halfway through the 400 ms the row has made half of its 180 degrees.
    EXPECT_NEAR(row.turn(), 90, 1);
    EXPECT_EQ(row.cards[1].picture, "");
    EXPECT_EQ(row.cards[2].picture, "rsk");
    EXPECT_EQ(row.cards[3].picture, "");
    EXPECT_THAT(sound.effects, testing::Contains("card-flip.mp3"));
}

}  // namespace
