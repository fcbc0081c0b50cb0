/*
 * Acts out rounds that the server runs. Status texts from the socket set `online`, and its changes
 * lead to OpenRound, which clears the last round, or to CloseRound, which puts the server's grid
 * on the reels and starts the show of the outcome. A bet goes out over HTTP while betting is open,
 * and its acceptance sets the reels going before the grid is known. The timed steps are
 * coroutines, so each that outlasts a round compares `roundId` or `online` again after its wait.
 */
#include "slots/slot_manager.h"

#include "core/bet_outcome.h"
#include "core/scenes/game_scene.h"

namespace routes {

constexpr Route SlotPlacebet = SocketRoute("/api/slotgame/place_bet");
constexpr Route SlotGetResult = SocketRoute("/api/slotgame/get_result");

}  // namespace routes

namespace {

using namespace slot_game;

const GameScene kScene =
    GameScene::Of<SlotManager>({.name = "Slots", .group = "Slots", .view = "slots/Slots.qml"});

constexpr int kNoMoney = 402;
// An accepted bet keeps the reels turning this long past the end of the countdown, and ShowOutcome
// waits as long after the close, so the lines light up as the reels come to rest.
constexpr Seconds kSpinAfterClose = 5s;
constexpr Seconds kCatchUpSpin = 1s;
constexpr Seconds kLongestWait = 10min;
constexpr Seconds kLineShowTime = 5s;
constexpr Seconds kPulseTime = 500ms;
// Spin turns this into whole turns of the tape: 5 s at 12 tiles a second on a tape of 12 symbols
// makes 5 turns.
constexpr double kTilesPerSecond = 12;

// An unknown code is logged and left out, so the result can be shorter than the input. ToWindow
// relies on its own count to notice that.
std::vector<int> ConvertToIntegerList(const std::vector<QString>& reelGrid) {
    static const std::map<QString, Symbol> symbols{
        {"A", kCherries}, {"B", kBell}, {"C", kGem}, {"W", kWild}, {"*", kStar}};
    std::vector<int> ids;
    for (const QString& code : reelGrid) {
        if (symbols.contains(code)) {
            ids.push_back(symbols.at(code));
        } else {
            LogError("Unmapped value: " + code);
        }
    }
    return ids;
}

// The server counts rows from the top, the reels from the bottom.
Quillon::Window ToWindow(const std::vector<QString>& reelGrid) {
    const std::vector<int> ids = ConvertToIntegerList(reelGrid);
    if (ids.size() != std::size_t{kReels} * kRows) throw Failure("ReelGrid must have exactly 15 elements.");
    Quillon::Window window(kReels);
    // The bottom row goes in first. Reel 0 gets ids[10], ids[5] and ids[0], in this order.
    for (int row = kRows - 1; row >= 0; --row) {
        for (int reel = 0; reel < kReels; ++reel) window[reel].push_back(ids[row * kReels + reel]);
    }
    return window;
}

}  // namespace

SlotManager::SlotManager(Services& services) : Controller(services) {
    slot.winController.SelectLines(0, false);
    // The handlers are in place before Open, so that no event finds them missing.
    socket_.On("slot_game_timer", [this](const QString& text) { timertext = text; });
    socket_.On("slot_game_status", [this](const QString& text) { OnSlot_StatusResponse(text); });
    socket_.OnDisconnect([this] {
        LogDebug("Disconnected!!");
        socket_.Close();
    });
    socket_.Open("/slot_game");
    app.player.updatedata();
    pulse_.Start(PulseTimer());
}

void SlotManager::Leave() {
    socket_.Close();
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

void SlotManager::OnSlot_StatusResponse(const QString& text) {
    LogDebug("JSON:" + text);
    const auto status = ReadRecord<Slot_RootObject>(text);
    // Only the first record is used, and front() needs one to be there.
    if (status.game_data.empty()) throw Failure("The status has no round");

    const Slot_GameData& round = status.game_data.front();
    roundId = round.id;
    const bool open = round.status == 0;
    // The server may repeat a status. Only a change between open and closed goes further; a repeat
    // just refreshes `roundId`.
    if (open == online()) return;
    online = open;
    open ? OpenRound() : CloseRound(round);
}

void SlotManager::OpenRound() {
    // The popup's tween has to stop before the scales are zeroed, or it would go on raising them.
    popup_.Stop();
    winPopupScale = 0;
    losePopupScale = 0;
    betPlaced = false;
    betAmount = "";
    // Until the server names this round's lines, the kit has none to find a win on.
    slot.winController.WinShowCancel();
    slot.winController.SelectLines(0, false);
    pulse_.Restart(PulseTimer());
    Start(PlaceBetPopup());
}

void SlotManager::CloseRound(const Slot_GameData& round) {
    timertext = "0";
    pulse_.Stop();
    // A round is acted out once, even if its closing is reported again. The empty optional equals
    // no id, so the first round passes.
    if (std::exchange(endedRound_, round.id) == round.id) return;
    app.audio.PlaySlotReelSpin();

    const Quillon::Window grid = ToWindow(round.reel_grid);
    // The grid replaces the first three symbols of each reel's tape; the rest of the tape stays as
    // it was.
    for (int reel = 0; reel < kReels; ++reel)
        std::ranges::copy(grid[reel], slot.slotGroupsBeh[reel].symbOrder.begin());
    for (Quillon::LineBehavior& line : slot.winController.lines) {
        line.Highlight(0s);
        // OpenRound left no line selected, so only the paylines that the server names are played
        // now.
        if (std::ranges::count(round.winnings, line.number(), &Slot_Winning::payline) > 0) line.Select(false);
    }
    winWalletText = "0";
    reels_.Restart(BringReelsTo(grid));
    Start(ShowOutcome(round));
}

// The turns are cut to a whole number. A bet placed with 20 s left spins for 25 s, which is 25
// turns of a 12 symbol tape. The first reel's length stands for all, so the tapes must be equally
// long.
void SlotManager::Spin(Seconds time) {
    const double tapeLength = double(slot.slotGroupsBeh.front().symbOrder.size());
    slot.motion.mainRotateTime = time;
    slot.motion.spinSpeedMultiplier = int(time.count() * kTilesPerSecond / tapeLength);
    slot.controls.Spin_Click();
}

// An accepted bet has set the reels going already. Should the grid come so late that they were about to stop
// on the old symbols, they take one more turn.
Routine SlotManager::BringReelsTo(Quillon::Window grid) {
    Spin(kSpinAfterClose);
    co_await WaitUntil([this] { return !slot.slotsRunned(); });
    if (!std::ranges::equal(slot.slotGroupsBeh, grid, {}, &Quillon::SlotGroupBehavior::SymbolsOnShow))
        Spin(kCatchUpSpin);
}

// Ignores the click unless a round is open, the countdown is a number and the line bet is
// positive. `sending` and `betPlaced` together keep it to one bet a round, before and after the
// reply.
void SlotManager::PutBet() {
    bool readable = false;
    const Seconds timecount(timertext().toInt(&readable));
    const int amount = slot.controls.lineBet();
    // Once bets have closed, the round's grid is on its way to the reels.
    if (!online() || !readable || roundId() == 0 || amount <= 0 || sending() || betPlaced()) return;
    LogDebug("TIMER COUNT:" + timertext());
    // The countdown is text from the server, so it is kept within bounds: -3 becomes 0 and 900
    // becomes 600 s.
    Start(PlaceBet(roundId(), amount, std::clamp(timecount, Seconds(), kLongestWait)));
}

Routine SlotManager::PlaceBet(int round, int amount, Seconds timecount) {
    const auto guard = Raise(sending);
    // The amount is on show while the request runs and is taken back if the bet fails.
    betAmount = QString::number(amount);
    const auto reply = co_await Try(app.api.PostUrlEncoded<JsonResponse>(
        routes::SlotPlacebet,
        app.configuration.SessionFields({{"game_id", QString::number(round)}, {"amount", betAmount()}})));

    if (!reply || reply->code != reply_code::kOk) {
        betAmount = "";
        if (reply && (reply->code == kNoMoney || reply->code == reply_code::kRefused))
            ShowToast(reply->message);
        co_return;
    }
    // The wallet is stored before the round is compared, since the bet has changed it even if its
    // round is past. Only a bet on the current round may set `betPlaced`.
    app.configuration.StoreWallet(reply->wallet);
    if (round != roundId()) co_return;
    betPlaced = true;
    // If betting closed while the request was under way, CloseRound has started the reels already.
    if (online()) Spin(timecount + kSpinAfterClose);
}

// Takes the round by value: the record it comes from is a local of the status handler and is gone
// after the first wait.
Routine SlotManager::ShowOutcome(Slot_GameData round) {
    co_await Wait(kSpinAfterClose);
    if (!round.winnings.empty()) app.audio.PlayHighlightWinSound();
    LogDebug(QString("Winning Counts::%1").arg(round.winnings.size()));
    for (Quillon::LineBehavior& line : slot.winController.lines) {
        if (std::ranges::count(round.winnings, line.number(), &Slot_Winning::payline) > 0)
            line.Highlight(kLineShowTime);
    }
    co_await GetResult(round.id);
}

Routine SlotManager::GetResult(int round) {
    const auto result = co_await app.api.PostUrlEncoded<BetResult>(
        routes::SlotGetResult, app.configuration.SessionFields({{"game_id", QString::number(round)}}));
    // The wallet is stored for every result. Sounds, toast and win text also come late if need be;
    // only the popup depends on the round still being closed.
    app.configuration.StoreWallet(result.wallet);

    // A result that comes after the next round has opened must not cover its reels.
    const bool mayPopUp = !online();
    if (IsAnyWin(result)) {
        app.audio.PlayWinSound();
        winWalletText = ShortestDecimal(result.win_amount);
        if (mayPopUp) popup_.Restart(Tween(winPopupScale, 1, 600ms, Ease::OutBack));
    } else if (result.code == reply_code::kLost) {
        app.audio.PlayLoseSound();
        ShowToast(LossMessage(result));
        if (mayPopUp) popup_.Restart(Tween(losePopupScale, 1, 800ms));
    }
}

// Never ends by itself, so it has to run in `pulse_`, which CloseRound stops and OpenRound
// restarts. One beat takes 1 s.
Routine SlotManager::PulseTimer() {
    for (;;) {
        co_await Tween(timerScale, 1.2, kPulseTime, Ease::InOutQuad);
        co_await Tween(timerScale, 1, kPulseTime, Ease::InOutQuad);
    }
}

Routine SlotManager::PlaceBetPopup() {
    app.audio.PlayPlaceBetSound();
    co_await Tween(bannerDrop, 1, 800ms, Ease::OutBounce);
    co_await Wait(500ms);
    co_await Tween(bannerDrop, 0, 800ms, Ease::InBack);
}
