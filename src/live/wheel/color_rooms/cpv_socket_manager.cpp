/*
 * Runs the rooms' rounds from two socket messages. A status names the round and later its result;
 * a timer opens betting and drives the clock, and is refused until a status has set period_. A
 * decided status closes betting and starts win, which shows the winning number, then asks for the
 * player's result and refreshes wallet and history. Bets go from the slip, past the big and small
 * exclusion in stakes, to the channel. Routines that wait on a round carry its Period, since the
 * round or the room may change meanwhile.
 */
#include "live/wheel/color_rooms/cpv_socket_manager.h"

#include "core/bet_outcome.h"
#include "core/scenes/game_scene.h"

using namespace color_rooms;

namespace {

const GameScene kScene = GameScene::Of<CPV_Socket_Manager>({
    .name = "ColorVerticle",
    .group = "ColorVerticle",
    .view = "live/wheel/color_rooms/ColorRooms.qml",
    .orientation = Orientation::Portrait,
    .toastClearance = 10,  // Below the round's result.
});

constexpr Seconds kBannerTime = 2.1s;
constexpr Seconds kHighlightTime = 3s;
constexpr int kLastSeconds = 5;

// Deep enough for the toast's pale lettering to stay readable.
constexpr QColor kGreyToast(96, 96, 96);
constexpr QColor kRedToast(176, 29, 58);
constexpr QColor kGreenToast(12, 124, 88);

QString ClockText(int seconds) {
    // 65 gives 01:05; whole hours are dropped.
    return QString::asprintf("%02d:%02d", seconds / 60 % 60, seconds % 60);
}

}  // namespace

CPV_Socket_Manager::CPV_Socket_Manager(Services& services) : Controller(services) {
    ShowWallet();
    connect(&channel.socket, &SocketIo::connectedChanged, this, [this] {
        if (channel.socket.connected()) gametimetext = room_->ConnectLabel();
    });
    // The phase text is worked out from these two, so a change of either renews it.
    for (const auto changed : {&CPV_Socket_Manager::waitingChanged, &CPV_Socket_Manager::gamestartChanged}) {
        connect(this, changed, this, [this] { phase = Phase(); });
    }
    channel.ReconnectOnResume();
    connect(&app.platform, &Platform::resumed, this, [this] { history.Enter(*room_); });
    Enter(*Room::Find(gamemode()));
}

void CPV_Socket_Manager::Enter(const Room& room) {
    room_ = &room;
    // The channel reads game_, so it must describe the new room before Open.
    game_ = room.Game();
    gamemode = room.gamemode;
    // The room is an element of the array behind All, so its distance from the first is its tab.
    roomTab = static_cast<int>(&room - Room::All().data());
    channel.Open({
        .timer = [this](const QString& text) { VCP_TimerResponse(text); },
        .status = [this](const QString& text) { OnVCP_statusResponse(text); },
        .disconnected = [this] { app.audio.StopEffect(); },
    });
    history.Enter(room);
}

QString CPV_Socket_Manager::Phase() const {
    if (waiting()) return "Waiting for the next round";
    return gamestart() ? "Time remaining" : "Bets closed";
}

QStringList CPV_Socket_Manager::RoomLabels() {
    QStringList labels;
    for (const Room& each : Room::All()) labels << each.periodLabel;
    return labels;
}

void CPV_Socket_Manager::ChooseRoom(int tab) {
    if (tab >= 0 && tab < std::ssize(Room::All())) changetime(Room::All()[tab].gamemode);
}

void CPV_Socket_Manager::changetime(int mode) {
    const Room* room = Room::Find(mode);
    if (!room) return;
    timertext = ClockText(0);
    gamestart = false;
    waiting = true;
    // Choosing the open room again shuts betting until its next timer, but keeps the connection
    // and the stakes.
    if (room == room_) return;

    // Nothing of the old room may show in the new one, and without period_ a timer is refused
    // until the new room's first status.
    period_.reset();
    stakes.Clear();
    zero_.Stop();
    lastSeconds = false;
    gameID = "";
    winninghighlight = "";
    Enter(*room);
}

void CPV_Socket_Manager::Disconnect() {
    channel.socket.Close();
    StopAllRoutines();
    app.audio.StopEffect();
    app.scenes.LoadDynamicScene(scene::kHomePage);
}

void CPV_Socket_Manager::LeaveFor(const char* lobbyKey) {
    app.preferences.Set(lobbyKey, "true");
    Disconnect();
}

void CPV_Socket_Manager::VCP_TimerResponse(const QString& text) {
    // gamestart turns true only past this check, and changetime resets both, so placebet can
    // dereference period_ while betting is open.
    if (!period_) throw Failure("A timer came before the first status");
    gameID = period_->id;
    if (!gamestart()) {
        gamestart = true;
        waiting = false;
        Start(banner.PlaceBet(kBannerTime));
    }
    seconds = text;

    bool whole = false;
    const int left = text.toInt(&whole);
    if (!whole || left < 0) throw Failure("The timer is no whole number: " + text);
    timertext = ClockText(left);
    if (left > kLastSeconds) lastSeconds = false;
    // Timers of 6, 5, 5, 4 raise the panel and its banner once, at the first 5.
    if (left == kLastSeconds && !lastSeconds()) {
        lastSeconds = true;
        Start(banner.StopBet(kBannerTime));
    }
    // The clock reaches 00:00 by itself a second after the 1, so it needs no timer of 0.
    if (left == 1) zero_.Restart(ShowZero());
}

Routine CPV_Socket_Manager::ShowZero() {
    co_await Wait(1s);
    timertext = ClockText(0);
    lastSeconds = false;
}

void CPV_Socket_Manager::OnVCP_statusResponse(const QString& text) {
    const GameData round = ReadStatus<LiveStatus<>>(text).Round();
    const Period period{room_, round.id};
    // A change of round or room, the first status included, drops the old stakes.
    if (std::exchange(period_, period) != period) stakes.Clear();
    // Until a timer opens the round, a status does no more than name it, so repeats of a result
    // end here.
    if (!gamestart()) return;

    const bool sameRound = !channel.RememberRound(round.id);
    // TakeReconnected stands first so that it is called for a new round too; reported stakes are
    // restored only for the round already known.
    if (channel.TakeReconnected() && sameRound) stakes.Restore(ParseJson(text.toUtf8()));
    if (!round.IsDecided()) return;

    gamestart = false;
    lastSeconds = false;
    if (slip.open()) slip.ClosePanel();
    if (channel.ClaimEnd(game_.nameSpace + round.id)) Start(win(period, round.winning));
}

Routine CPV_Socket_Manager::win(Period period, QString winning) {
    app.audio.PlayHighlightWinSound();
    winninghighlight = winning;
    co_await Wait(kHighlightTime);
    winninghighlight = "";
    // A timer may have opened the next round during the highlight, and then there is nothing to
    // wait for.
    waiting = !gamestart();

    Start(GetResult(period, winning));
    Start(RefreshProfile());
    // By now the stakes may belong to a newer round, which must keep them.
    if (period_ == period) stakes.Clear();
    history.ReloadTab();
}

Routine CPV_Socket_Manager::GetResult(Period period, QString winning) {
    // The player may be in another room by now.
    const Call call = period.room->Game().getResult;
    const auto reply = co_await Try(app.api.Send<BetResult>(
        call.encoding, call.route, app.configuration.SessionFields({{"game_id", period.id}})));

    const QString periodName = period.room->periodLabel + ' ' + period.id;
    // A failed request, or a code that is neither of these two, brings no sound, panel or toast,
    // but the strip is still reloaded below.
    if (reply && reply->code == reply_code::kWon) {
        app.audio.PlayWinSound();
        result.Open(winning, periodName, reply->win_amount);
        app.toast.Show(WinMessage(*reply), 3s, kGreenToast);
    } else if (reply && reply->code == reply_code::kLost) {
        app.audio.PlayLoseSound();
        result.Open(winning, periodName, std::nullopt);
        app.toast.Show(LossMessage(*reply), 3s, kRedToast);
    }
    history.Fivecoingamehistory();
}

Routine CPV_Socket_Manager::RefreshProfile() {
    co_await app.player.ReadWalletFromProfile(Encoding::Multipart, "user_id");
    ShowWallet();
}

void CPV_Socket_Manager::ShowWallet() {
    if (app.configuration.Balance()) useramount = app.configuration.GetWallet();
}

bool CPV_Socket_Manager::CheckBettingOpen() {
    if (!gamestart()) app.toast.Show("Please wait for the round to start", 3s, kGreyToast);
    return gamestart();
}

void CPV_Socket_Manager::bet(const QString& code) {
    if (!CheckBettingOpen()) return;
    slip.title = "Join " + OptionName(code);
    slip.bettype = code;
    if (stakes.Excludes(code)) {
        app.toast.Show("You cannot place the bet on " + OptionName(code), 3s, kRedToast);
    } else {
        slip.ButtonClick();
    }
}

void CPV_Socket_Manager::placebet() {
    // The round or the stakes may have changed since the slip was opened, so both tests are made
    // again.
    if (!CheckBettingOpen()) return;
    const QString code = slip.bettype();
    if (stakes.Excludes(code)) {
        slip.ClosePanel();
        return message_.Restart(
            showtoastimage("You cannot place the bet as you have already place the bet on " +
                           OptionName(code == kSmall ? kBig : kSmall)));
    }
    const std::optional<int> amount = slip.betamount();
    if (!amount) return ShowToast("Please Select Amount");
    // Noted before the request starts, so the opposite bet is barred while the reply is on its
    // way.
    stakes.NoteSent(code);
    Start(PutBetAsync(*period_, code, *amount));
}

Routine CPV_Socket_Manager::showtoastimage(QString message) {
    toastimage = message;
    co_await Wait(2s);
    toastimage = "";
}

Routine CPV_Socket_Manager::PutBetAsync(Period period, QString code, int amount) {
    const JsonResponse reply = co_await channel.PlaceBet(period.id, code, amount);
    if (slip.open()) slip.ClosePanel();
    // A refused bet changes neither the stakes shown nor the wallet.
    if (reply.code != reply_code::kOk) co_return ShowToast(reply.message);

    app.audio.PlayCoinDrop();
    // A late reply must not add its stake to a newer round, though its wallet still counts.
    if (period_ == period) stakes.Add(code, amount);
    if (app.configuration.StoreWallet(reply.wallet.WithTwoDecimals())) {
        useramount = FormatNumber(app.configuration.GetWallet());
    }
}
