/*
 * Runs a card table whose last card settles several side bets at once. Timer texts open the
 * betting and feed the ring; status texts spin the joker, keep the latest cards and, once the
 * round is decided, start the closing routine. That routine blinks the winning areas and then asks
 * for the player's result. The flag middle_card_animate_ links the two halves: it lets a joker
 * spin once and is cleared by the closing routine.
 */
#include "live/card/andar_bahar_plus/andar_bahar_plus_manager.h"

#include "core/card_code.h"
#include "core/scenes/game_scene.h"

namespace {

const GameScene kScene = GameScene::Of<AndarBaharPlusManager>({
    .name = "AndarBaharPlus",
    .group = "AndarBaharPlus",
    .view = "live/card/andar_bahar_plus/AndarBaharPlus.qml",
});

const LiveGame AndarBaharPlusConfig{
    .nameSpace = "/ander_bahar_plus",
    .timerEvent = "ander_bahar_plus_timer",
    .statusEvent = "ander_bahar_plus_status",
    .placeBet = {WebRoute("//api/AnderBaharPlus/place_bet"), Encoding::UrlEncoded},
    .getResult = {WebRoute("//api/AnderBaharPlus/get_result"), Encoding::UrlEncoded},
    // Andar and Bahar; the ranks 2 to ace; red and black; hearts, spades, diamonds and clubs; A-6, 7 and 8-K.
    .areas = NumberedCodes(0, 23),
};

// The bet code of the card's rank; empty if it has none.
QString GetCardValue(const QString& card) {
    // The list's order gives the code, since codes 0 and 1 belong to the two sides. The rank is
    // what follows the first two characters: "10" stands at index 8 and gives "10", while "a"
    // stands at 12 and gives "14".
    static const QStringList ranks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    const qsizetype rank = ranks.indexOf(card.mid(2).toLower());
    return rank < 0 ? "" : QString::number(rank + 2);
}

// The last card is 1. Empty if there are not that many.
QString FaceFromEnd(const std::vector<GameCard>& cards, std::size_t position) {
    // The position must be 1 or more. With five cards, position 2 reads index 3 and position 6
    // gives an empty face.
    return position > cards.size() ? "" : CardFace(cards[cards.size() - position].card);
}

constexpr int kBlinks = 6;
constexpr Seconds kBlinkPhase = 400ms;

}  // namespace

AndarBaharPlusManager::AndarBaharPlusManager(Services& services) : LiveTable(services, AndarBaharPlusConfig) {
    channel.Open({
        .timer = [this](const QString& text) { OnTimer(text); },
        .status = [this](const QString& text) { OnStatus(text); },
    });
}

void AndarBaharPlusManager::OnTimer(const QString& text) {
    if (!gamestart()) {
        waiting = false;
        SetStartGame(true);
        rail.buttonclick(0);
        Start(banner.Show(false, 2s));
    }

    bool isNumber = false;
    const Seconds left(text.toDouble(&isNumber));
    if (!isNumber || !std::isfinite(left.count())) throw Failure("The timer is no number: " + text);
    timerFillController.SetTimer(left);
    timer.Show(text);
    userWinAmount = "0.00";
}

void AndarBaharPlusManager::OnStatus(const QString& text) {
    auto status = Receive<Status>(text);
    const ABPGameData& round = status.Round();
    // Every status replaces the cards, and AnimateCards reads them only after its waits, so it
    // shows the newest ones instead of those present when the joker came.
    lastCards_ = status.game_cards;

    // The exchange is reached only when there is a joker, so a status without one does not use up
    // the round's single spin.
    if (!round.main_card.isEmpty() && !std::exchange(middle_card_animate_, true)) {
        SetStartGame(true);
        Start(AnimateCards(CardFace(round.main_card)));
    }
    if (round.IsOpen()) SetStartGame(true);
    // Tested after IsOpen, so that a decided round ends up closed. ClaimEnd is asked before the
    // routine starts, because a decided round may be reported more than once.
    if (round.IsDecided()) {
        SetStartGame(false);
        timerFillController.SetTimer(0s);
        timer.Show("0");
        if (channel.ClaimEnd(round.id)) Start(ShowCardWinner(status));
    }

    // The closing routine already has its own copy of the status, so turning these codes into
    // pictures does not touch it.
    for (GameData& past : status.last_winning) past.main_card = CardFace(past.main_card);
    jokers.ShowLast10Win(status.last_winning, &GameData::main_card);
}

void AndarBaharPlusManager::SetStartGame(bool open) {
    gamestart = open;
    open ? rail.EnableAllButtons() : rail.DisableAllButtons();
}

void AndarBaharPlusManager::ClickedArea(int area) {
    // Without a received status there is no round to bet on, even if the timer has already opened
    // the table.
    if (!gamestart() || !lastStatus.received) return;
    Bet bet = BetOn(area);
    // The coin leaves from the chip.
    bet.from = {QString("chip-%1").arg(bet.amount)};
    Start(PlaceBet(bet));
}

// Nothing is counted here: the server keeps the stakes.
void AndarBaharPlusManager::ApplyReply(const Bet& /*bet*/, const JsonResponse& reply) {
    StoreWallet(reply.wallet);
}

// This table shows the wallet as it is stored, so it stores it with two decimals.
void AndarBaharPlusManager::StoreWallet(WalletFigure figure) {
    app.configuration.StoreWallet(figure.WithTwoDecimals());
}

// The wait equals the reel's spinning time, so the side cards follow once the joker has stopped.
// Andar shows the last card but one, then Bahar the last, two seconds later.
Routine AndarBaharPlusManager::AnimateCards(QString joker) {
    middle_card.StartSlotAnimation(joker);
    co_await Wait(CardsAnimate::kAnimationDuration);

    dealing = true;
    andar_animate_card.SetMiddleSprite(FaceFromEnd(lastCards_, 2));
    co_await Wait(2s);

    bahar_animate_card.SetMiddleSprite(FaceFromEnd(lastCards_, 1));
    dealing = false;
}

Routine AndarBaharPlusManager::ShowCardWinner(Status closed) {
    const ABPGameData& round = closed.Round();
    userWinAmount = "0.00";
    co_await banner.Show(true, 2s);
    co_await Wait(2s);

    // Cleared before the check below can throw, so that a round without a usable card does not
    // keep the next joker from spinning.
    middle_card_animate_ = false;
    const QString rank = closed.game_cards.empty() ? "" : GetCardValue(closed.game_cards.back().card);
    if (rank.isEmpty()) throw Failure("The round has no winning card");
    // The five results and the rank are all area codes, so one call lights every winning area
    // together.
    board.Blink({round.winning, round.winning_red_black, round.winning_shape, round.winning_ak,
                 round.winning_up_down, rank},
                kBlinks, kBlinkPhase);
    // Each blink has a lit and a dark phase: 2 * 6 * 400 ms makes 4.8 s, the full length of the
    // blinking.
    co_await Wait(2 * kBlinks * kBlinkPhase);

    Start(GetResult(round.id));
    // If another round has come meanwhile, its coins must stay and the table must not be marked as
    // waiting.
    if (roundId() != round.id) co_return;
    waiting = true;
    coins.Clear();
}

// The id is taken by value, as the caller may end before the reply comes. A win shows its amount,
// a loss blanks the field, and other replies leave it as it was.
Routine AndarBaharPlusManager::GetResult(QString id) {
    const BetResult result = co_await channel.GetResult(id);
    StoreWallet(result.wallet);
    if (AnnounceAnyWin(result)) {
        userWinAmount = ShortestDecimal(result.win_amount);
    } else if (result.code == reply_code::kLost) {
        userWinAmount = "";
    }
}
