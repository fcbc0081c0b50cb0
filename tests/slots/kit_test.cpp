/*
 * Tests the slot kit at three levels: the pay rules as plain functions over a window of symbols,
 * whole machines built from SlotSettings, and the tweens. The machine tests press the controls,
 * let the fake clock run and then read coins, message windows and saved values. The clock moves
 * only in Pass, so each check belongs to a known moment.
 */
#include "slots/kit/slot_controller.h"
#include "support/world.h"

namespace {

using namespace Quillon;

constexpr int kAny = kAnySymbol;

TEST(PayTable, FindsTheBestLineWinWithWilds) {
    const PayRules rules{
        .payTable = {{{1, 1, kAny}, {.pay = 10}},
                     {{1, 1, 1}, {.pay = 50}},
                     {{2, 2, 2}, {.pay = 50}},
                     {{2, 2, kAny}, {.pay = 20, .freeSpins = 5}}},
        .wild_id = 9,
        .wildSubstitutes = {1},
    };
    // One symbol per reel, read by a line along row 0. The wild 9 stands in for 1 but not for 2,
    // and does not start a line. For 2, 2, 2 the row with 5 free spins is expected, although
    // another pays 50.
    const std::pair<Window, int> cases[] = {
        {{{1}, {1}, {3}}, 10}, {{{1}, {9}, {9}}, 50}, {{{9}, {1}, {1}}, 0},
        {{{2}, {9}, {2}}, 0},  {{{2}, {2}, {2}}, 20}, {{{1}, {}, {1}}, 0},
    };
    for (const auto& [window, pay] : cases) {
        EXPECT_EQ(FindWin(FullPayTable(rules, 3), {0, 0, 0}, window).value_or(WinData()).prize.pay, pay)
            << testing::PrintToString(window);
    }
}

TEST(PayTable, CountsScattersExactlyAndJackpotsFromTheTop) {
    const Window window{{2, 5, 2}, {5, 2, 5}, {2, 5, 7}};
    PayRules rules{
        .scatter_id = 5,
        .scatterPayTable = {{3, {.pay = 1}}, {4, {.pay = 2}}, {5, {.pay = 3}}},
        .jackPots = {{JackPotType::Maxi, 4}, {JackPotType::Mini, 3}, {JackPotType::Mega, 5}},
    };
    // 2 and 5 both appear four times. The scatter row has to match 4 exactly, while the jackpot is
    // the highest one reached: Maxi at 4, as Mega needs 5.
    EXPECT_EQ(FindScatterWin(rules, window)->prize.pay, 2);
    EXPECT_EQ(GetJackPotWin(rules, window).type, JackPotType::Maxi);
    EXPECT_EQ(GetJackPotWin(rules, window).symbols.front(), Cell(0, 0))
        << "a tie goes to the symbol met first";
    rules.jp_symbol_id = 7;
    // Now just the single 7 counts, too few for the Mini's 3.
    EXPECT_EQ(GetJackPotWin(rules, window).type, JackPotType::None);
}

class Kit : public WorldTest {
protected:
    static SlotSettings ThreeOfAKind() {
        return {.reels = std::vector<ReelSettings>(3, {{1, 2, 3, 4}}),
                .motion = {.mainRotateTime = 1s},
                .lines = {{0, 0, 0}, {1, 1, 1}}};
    }
};

TEST_F(Kit, PaysLinesAndJackpotIntoItsOwnCoins) {
    SignIn("1250.5");
    SlotSettings settings = ThreeOfAKind();
    settings.rules = {
        .payTable = {{{1, 1, 1}, {.pay = 200, .payMult = 2}}, {{2, 2, 2}, {.pay = 100}}},
        .jackPots = {{JackPotType::Mini, 3, 1000}},
    };
    settings.saveData = "Scene0";
    SlotController slot(app, settings);
    slot.controls.Spin_Click();
    Pass(2s);
    // The jackpot's message comes first, 1000 and 1 more, and the lines follow in one of their
    // own.
    EXPECT_EQ(qobject_cast<WarningMessController*>(app.gui.windows[0].window)->message(), "1001");
    Pass(6s);
    EXPECT_EQ(qobject_cast<WarningMessController*>(app.gui.windows[0].window)->message(), "6000");
    Pass(4s);

    EXPECT_FALSE(slot.slotsRunned());
    // The wallet's 1250.5 becomes 1250 whole coins. Wins go to these, 8251 in all, while the
    // wallet keeps its amount.
    EXPECT_EQ(slot.slotPlayer.coins(), 1250 + 1001 + 6000);
    EXPECT_EQ(slot.controls.winAmountText(), "7,001");
    EXPECT_EQ(app.preferences.Get("Scene0_ql_slot_minijackpot"), "1000");
    EXPECT_EQ(app.configuration.GetWallet(), "1250.5");
}

TEST_F(Kit, PlaysItsAutomaticAndFreeSpinsAndThenStops) {
    SlotSettings settings = ThreeOfAKind();
    settings.rules.payTable = {{{1, 1, 1}, {.freeSpins = 2}}};
    settings.defAutoSpins = 3;
    SlotController slot(app, settings);
    int spins = 0;
    QObject::connect(&slot, &SlotController::StartSpinEvent, [&] {
        // Takes symbol 1 off the first reel from the second spin on. Otherwise free spins could
        // win further free spins and the count would not end at 3 + 2.
        if (++spins == 2) slot.slotGroupsBeh[0].symbOrder[0] = 4;
    });
    slot.controls.hold.heldReels = {2};
    slot.controls.AutoSpin_Click();
    Pass(30s);
    EXPECT_EQ(slot.slotGroupsBeh[2].rotation(), 0);
    EXPECT_EQ(spins, 3 + 2);
    EXPECT_FALSE(slot.controls.automatic());
    EXPECT_TRUE(slot.controls.buttonsActive());
}

TEST_F(Kit, TweensWaitReportAndCancel) {
    SimpleTween tweens(clock);
    double value = -1;
    int completions = 0;
    const auto setOff = [&] {
        tweens.Value(0, 10, 2s)
            .SetDelay(500ms)
            .SetOnUpdate([&](double now) { value = now; })
            .AddCompleteCallBack([&] { ++completions; });
    };
    setOff();
    Pass(480ms);
    // Still within the 500ms delay, so no update has come.
    EXPECT_EQ(value, -1);
    Pass(1020ms);
    // 1500ms less the delay is half of the 2s, hence half of 10.
    EXPECT_NEAR(value, 5, 1e-6);
    tweens.Cancel(false, CancelCondition::SetStartValue);
    Pass(5s);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 0);

    setOff();
    Pass(5s);
    // The tween has already ended, so this must not add a second completion.
    tweens.Cancel(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

}  // namespace
