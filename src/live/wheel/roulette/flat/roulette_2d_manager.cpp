/*
 * Runs the flat table's round from the channel's timer and status messages. The first tick of a
 * round opens the rail; a decided status closes it and starts ShowWinner, which plays the spin,
 * blinks the winning cells, asks for the result and clears the coins. Bets go out through PlceBet,
 * which adds a coin only once the server has accepted.
 */
#include "live/wheel/roulette/flat/roulette_2d_manager.h"

#include "core/scenes/game_scene.h"

using namespace roulette;

namespace {

const GameScene kScene = GameScene::Of<Roulette2DManager>({
    .name = "RouletteFlat",
    .group = "RouletteFlat",
    .view = "live/wheel/roulette/flat/RouletteFlat.qml",
});

// The number with its dozen, half, parity and colour.
QStringList WinningCells(int pocket) {
    QStringList names;
    for (const BetSpace& space : BetSpaces()) {
        // For 8 this yields its own cell, "1st 12", "1to18", "even" and "black". Splits and
        // corners drop out because they are not cells.
        if (space.IsCell() && space.Covers(pocket) && !space.name.startsWith("2to1")) names << space.name;
    }
    return names;
}

}  // namespace

Roulette2DManager::Roulette2DManager(Services& services) : RouletteClient(services) {
    ShowWallet();
    connect(&app.player, &Player::storedWalletChanged, this, &Roulette2DManager::ShowWallet);
    connect(&instantiated_coins, &RowModel::countChanged, this, [this] {
        QStringList names;
        for (const ThrownCoin& coin : instantiated_coins()) names << coin.name;
        // Several coins can lie on one space, which is still named once.
        names.removeDuplicates();
        covered = names;
    });
    channel.Open({
        .timer = [this](const QString& text) { Onroulette_TimerResponse(text); },
        .status = [this](const QString& text) { OnrouletteStatus_statusResponse(text); },
        .disconnected = [this] { channel.socket.Close(); },
    });
}

void Roulette2DManager::ShowWallet() {
    wallet = FormatNumber(app.player.storedWallet());
}

void Roulette2DManager::Onroulette_TimerResponse(const QString& text) {
    // Until a decided status resets gamestart, later ticks only update the timer and the banner is
    // not repeated.
    if (!gamestart()) {
        gamestart = true;
        rail.EnableAllButtons();
        Start(banner.PlaceBet(kBannerTime));
    }
    timer.Show(text);
    canBet_ = true;
}

void Roulette2DManager::OnrouletteStatus_statusResponse(const QString& text) {
    const GameData round = TakeStatus(text);
    ShowHistoryPrediction([](const QString& winning) {
        const std::optional<int> pocket = PocketOf(winning);
        return NumberRow{pocket ? PocketText(*pocket) : winning};
    });
    if (!round.IsDecided()) return;

    gamestart = false;
    rail.DisableAllButtons();
    timer.Show("0");
    if (channel.ClaimEnd(round.id)) Start(ShowWinner(round));
}

void Roulette2DManager::ClickedSpace(const QString& name) {
    const BetSpace* space = SpaceNamed(name);
    if (space && canBet_ && !roundId().isEmpty()) Start(PlceBet(roundId(), *space, rail.picked()));
}

Routine Roulette2DManager::PlceBet(QString round, const BetSpace& space, int button) {
    const int amount = rail.chips[button].value;
    // The reply may arrive after the round has changed. The bet then still stands and the wallet
    // is stored, but no coin is laid on the new round's board.
    if (co_await PutBet(round, space, amount) && round == roundId()) {
        instantiated_coins.Append({space.name, space.ChipPlace(), amount, button, round});
    }
}

Routine Roulette2DManager::ShowWinner(GameData round) {
    const std::optional<int> pocket = PocketOf(round.winning);
    if (!pocket) LogWarning("The wheel has no pocket " + round.winning);
    co_await banner.StopBet(kBannerTime);
    spin_.Restart(wheel.Play(pocket));
    // Play takes 1 + 5 + 1 + 1 = 8 seconds and is not awaited here, so the highlight starts a
    // second after the wheel is back.
    co_await Wait(9s);

    app.audio.PlayHighlightWinSound();
    if (pocket) Start(Blink(WinningCells(*pocket), 5));
    co_await Wait(2.5s);

    Start(GetResult(round.id));
    co_await Wait(1s);

    // The coins lie in the order of their rounds, and the next may have begun.
    const auto later = std::ranges::find_if(instantiated_coins(), [&](const ThrownCoin& coin) {
        // With coins of rounds A, A, B and B now current, ending A stops at index 2 and removes
        // two coins. If A is still current nothing matches, and the whole board is cleared.
        return coin.round != round.id && coin.round == roundId();
    });
    instantiated_coins.Remove(0, static_cast<int>(later - instantiated_coins().begin()));
}

Routine Roulette2DManager::GetResult(QString round) {
    if (const auto result = co_await Try(channel.GetResult(round))) AnnounceResult(*result);
    // The player's data is refreshed even when no result came back.
    app.player.updatedata();
}
