/*
 * Fetches the strip of past flights and the two bet lists, and turns the server's records into
 * rows for display. Each loader waits for its reply and then replaces its rows in one assignment.
 * A bet list is emptied before its request, while the strip keeps its old labels until an accepted
 * reply comes.
 */
#include "live/wheel/aviator/aviator_history.h"

#include "core/money.h"
#include "engine/random.h"

namespace {

constexpr std::array kCoins{10, 50, 100, 500, 1000};
constexpr double kHighFlight = 2;
constexpr double kTopFlight = 10;

aviator::BlastToken TokenOf(const aviator::AviatorBlastGameData& flight) {
    const double reached = flight.blast_time.toDouble();  // 0 for what is no number.
    // "1.99" gives 0, "9.99" gives 1 and "10" gives 2.
    return {flight.blast_time, reached >= kTopFlight ? 2 : reached >= kHighFlight ? 1 : 0};
}

}  // namespace

Routine AviatorHistory::LoadBlasts() {
    const auto reply = co_await app.api.Post<aviator::AviatorBlastRoot>(routes::AviatorHistory,
                                                                        app.configuration.SessionFields());
    if (reply.code != reply_code::kOk) co_return;

    auto labels = last_blasts();
    const std::size_t reached = std::min(reply.game_data.size(), kBlastsShown);
    // The strip never shrinks: if it holds ten labels and three flights arrive, the first three
    // are replaced and the other seven stay.
    labels.resize(std::max(labels.size(), reached));
    std::transform(reply.game_data.begin(), reply.game_data.begin() + reached, labels.begin(), TokenOf);
    last_blasts.Assign(std::move(labels));
}

Routine AviatorHistory::LoadBets(Route route, Rows<aviator::AviatorAllHistoryRow>& list) {
    list.Clear();
    const auto reply =
        co_await app.api.Post<AvaitorGameHistoryDataList>(route, app.configuration.SessionFields());

    std::vector<aviator::AviatorAllHistoryRow> rows;
    rows.reserve(reply.game_data.size());
    for (const AviatorgamehistorGameData& bet : reply.game_data) {
        // The list's address tells whose bets these are, and so which avatar they get. A winning
        // amount that cannot be parsed counts as nothing won.
        rows.push_back({
            .name = bet.name,
            .amount = bet.amount,
            .winning_amount = bet.winning_amount,
            .won = Money::Parse(bet.winning_amount).value_or(Money()) > Money(),
            .avatar = &list == &my_history ? app.player.profile_image() : RandomAvatar(),
            .coin = kCoins[RandomIndex(kCoins.size())],
        });
    }
    list.Assign(std::move(rows));
}

// Any of the app's avatars but the last.
QImage AviatorHistory::RandomAvatar() const {
    // With five avatars the choice is among the first four; with one or none the row gets an empty
    // image.
    const int choices = static_cast<int>(app.player.avatar.size()) - 1;
    return choices > 0 ? app.player.avatar[RandomIndex(choices)] : QImage();
}
