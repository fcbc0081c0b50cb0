/*
 * Runs a three-card table with bets on the colour and on the hand. The timer opens the betting,
 * while a status shows the banner when the crowd starts and closes the round in the last second.
 * The closing routine turns the cards, highlights up to two winning areas and fetches the result.
 * The server numbers hands by rule and areas by code, in different orders, so each rule is mapped
 * to its area.
 */
#include "live/card/red_black/rb_manager.h"

#include "core/checks.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<RBManager>({
    .name = "RedBlack",
    .group = "RedBlack",
    .view = "live/card/red_black/RedBlack.qml",
});

// The values are positions in the areas list below, not bet codes: kPureSequence is 4 but has the
// code "6", and kSequence is 5 with the code "5".
enum Area { kRed, kBlack, kPair, kColour, kPureSequence, kSequence, kSet };

const LiveGame RBConfig{
    .nameSpace = "/red_black",
    .timerEvent = "red_black_timer",
    .statusEvent = "red_black_status",
    .roundKey = "rbid",
    .placeBet = {WebRoute("//api/RedBlack/place_bet")},
    .getResult = {WebRoute("//api/RedBlack/get_result")},
    .areas = {"1", "2", "3", "4", "6", "5", "7"},
    .hearsLeaveTable = true,
};

// The areas of the rules "2" to "6".
constexpr std::array kRuleAreas{kPair, kColour, kSequence, kPureSequence, kSet};

// An index into kRuleAreas; nothing for a hand without an area, such as a high card.
std::optional<int> RuleOf(const RBGameData& round) {
    // Rule "4" gives 2, and kRuleAreas[2] is kSequence, the area with the code "5". Empty or
    // unreadable text becomes 0 and so gives nothing.
    const int rule = round.winning_rule.toInt();
    if (rule < 2 || rule > 6) return std::nullopt;
    return rule - 2;
}

}  // namespace

RBManager::RBManager(Services& services) : LiveTable(services, RBConfig) {
    channel.Open({
        .timer = [this](const QString& text) { OnRed_Black_timerResponse(text); },
        .status = [this](const QString& text) { OnRed_Black_statusResponse(text); },
    });
    channel.ReconnectOnResume();
}

void RBManager::OnRed_Black_timerResponse(const QString& text) {
    OpenBetting();
    timer.Show(text);
}

void RBManager::OnRed_Black_statusResponse(const QString& text) {
    const auto status = Receive<Status>(text);
    const RBGameData& round = status.Round();
    strip.ShowLast10Win(status.last_winning);
    crowd.displayprofiles(status.bot_user, Crowd::Hidden);

    if (round.IsOpen()) {
        FollowOpenRound(round.id);
        // Statuses repeat while betting is open, so the banner depends on what StartBet returns.
        if (crowd.StartBet()) Start(banner.PlaceBet(2s));
    } else {
        crowd.StopBet();
    }

    // A status without cards cannot close the round, as gameover would have nothing to turn up.
    if (status.game_cards.empty() || !IsLastSecond()) return;
    RunTimerOut();
    AnnounceWinning(round);
    if (CloseDecided(round)) Start(gameover(status));
}

void RBManager::ClickedArea(int area) {
    // The bet is built first, because two of the checks need its amount.
    const Bet bet = BetOn(area);
    // Changes only the wording of the message, not whether the bet is allowed.
    const bool capitalised = area == kPair || area == kSequence || area == kPureSequence;
    const std::initializer_list<Check> checks{
        {bet.amount == 0, capitalised ? "Insufficient Balance" : "Insufficient balance"},
        {!lastStatus.open},
        {area == kColour && PaiseLeftAfter(bet) <= 0, "Insufficient Balance"},
    };
    if (Pass(app.common, checks)) Start(PlaceBet(bet));
}

Routine RBManager::gameover(Status closed) {
    const RBGameData& round = closed.Round();
    co_await banner.StopBet(2s);

    hand.TurnUp(closed.game_cards, 400ms);
    co_await Wait(2.5s);

    // The two bets are settled apart: winning "1" with rule "4" gives the codes "1" and "5". A
    // hand without an area leaves just the first.
    QStringList winners;
    if (round.winning == game.areas[kRed] || round.winning == game.areas[kBlack]) winners << round.winning;
    if (const auto rule = RuleOf(round)) winners << game.areas[kRuleAreas[*rule]];
    app.player.updatedata();
    Highlight(winners, 4);
    co_await Wait(3.5s);

    hand.TurnDown(500ms);
    // Started and not awaited, so a slow reply does not hold up the clearing of the table.
    Start(GetResult(round));
    ClearAmounts(round);
    co_await Wait(2s);

    coins.Clear();
    strip.ShowLast10Win(lastStatus.last_winning);
}

// Announces a win for every hand, but a hand without an area starts no coin flight.
Routine RBManager::GetResult(RBGameData round) {
    const bool won = AnnounceAnyWin(co_await channel.GetResult(round.id));
    if (const auto rule = RuleOf(round)) {
        coins.CoinAnim(Spot::AreaCentre(*rule), Spot::AreaCentre(kRuleAreas[*rule]), [won] { return won; });
    }
}
