/*
 * Does the round work that the roulette tables share: it reads the status, keeps the history row,
 * blinks spaces, sends bets and announces results. TakeStatus has to run before
 * ShowHistoryPrediction, which reads the stored status without checking that there is one. The
 * coroutines suspend between steps, so a caller must check again afterwards that its round is
 * still the current one.
 */
#include "live/wheel/roulette/roulette_client.h"

#include "core/bet_outcome.h"

using namespace roulette;

const LiveGame roulette::RouletteConfig{
    .nameSpace = "/roulette",
    .timerEvent = "roulette_timer",
    .statusEvent = "roulette_status",
    .timerRequest = "",
    .placeBet = {WebRoute("//api/Roulette/place_bet"), Encoding::UrlEncoded},
    .getResult = {WebRoute("//api/roulette/get_result"), Encoding::UrlEncoded},
};

namespace {

constexpr std::size_t kRecentNumbers = 20;
constexpr Seconds kBlinkPhase = 500ms;

}  // namespace

RouletteClient::RouletteClient(Services& services) : Controller(services) {
    spaces.Assign(BetSpaces());
}

QString RouletteClient::SpaceAt(QPointF point) const {
    const BetSpace* space = roulette::SpaceAt(point);
    return space ? space->name : QString();
}

void RouletteClient::Disconnect() {
    channel.socket.Close();
    StopAllRoutines();
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

GameData RouletteClient::TakeStatus(const QString& text) {
    latest_ = ReadStatus<LiveStatus<>>(text);
    roundId = latest_->Round().id;
    return latest_->Round();
}

void RouletteClient::ShowHistoryPrediction(NumberRow (*rowOf)(const QString& winning)) {
    std::vector<NumberRow> cells = lastwinningprediction();
    const std::size_t reached = std::min(latest_->last_winning.size(), kRecentNumbers);
    // The row grows but does not shrink. If 12 cells are shown and a status brings 5, the first 5
    // are replaced and the other 7 stay; entries past the twentieth are ignored.
    cells.resize(std::max(cells.size(), reached));
    for (std::size_t i = 0; i < reached; ++i) cells[i] = rowOf(latest_->last_winning[i].winning);
    lastwinningprediction.Assign(std::move(cells));
}

Routine RouletteClient::Blink(QStringList names, int times) {
    for (int i = 0; i < times; ++i) {
        lit = names;
        // One pass lasts a second, half lit and half dark, so five passes take five seconds and
        // end with nothing lit.
        co_await Wait(kBlinkPhase);
        lit = QStringList();
        co_await Wait(kBlinkPhase);
    }
}

Task<bool> RouletteClient::PutBet(QString round, const BetSpace& space, int amount) {
    const JsonResponse reply = co_await channel.PlaceBet(round, QString::number(space.code), amount);
    // A refusal leaves before the coin sound and the wallet update, so the stored balance changes
    // only with an accepted bet.
    if (reply.code != reply_code::kOk) {
        ShowToast(reply.message);
        co_return false;
    }
    app.audio.PlayCoinDrop();
    app.configuration.StoreWallet(reply.wallet.WithTwoDecimals());
    co_return true;
}

std::optional<bool> RouletteClient::AnnounceResult(const BetResult& result) {
    if (result.code != reply_code::kWon && result.code != reply_code::kLost) return std::nullopt;
    const bool won = IsAnyWin(result);
    if (won) {
        app.audio.PlayWinSound();
        ShowToast(WinMessage(result));
    } else {
        app.audio.PlayLoseSound();
        ShowToast(LossMessage(result));
    }
    return won;
}
