/*
 * Checks the services that live as long as the app: money formatting, settings, the wallet, sound,
 * connectivity and the action queue. The wallet tests answer requests out of order or with
 * unusable replies, because a stored balance may change only through a good and newer one. Other
 * tests flip a switch or a platform state and compare what was recorded.
 */
#include "support/world.h"

namespace {

using Session = WorldTest;

TEST(Money, IsFormattedExactly) {
    // Halves are rounded away from zero on the decimal text: 0.995 gives 1.00, whereas the nearest
    // double lies just below it and would give 0.99. Commas, outer spaces and a trailing minus are
    // accepted; exponents, second points and figures beyond 64 bits give 0.00.
    const std::pair<const char*, const char*> cases[] = {
        {"1500", "1500.00"},
        {"12.345", "12.35"},
        {"1,234.5", "1234.50"},
        {" 7.125 ", "7.13"},
        {"-3", "-3.00"},
        {"3-", "-3.00"},
        {".5", "0.50"},
        {"0.995", "1.00"},
        {"1234567.89", "1234567.89"},
        {"abc", "0.00"},
        {"1e3", "0.00"},
        {"1.2.3", "0.00"},
        {"-", "0.00"},
        {"99999999999999999999", "0.00"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(FormatMoney(QString(text)), shown) << text;
}

TEST(Settings, NameWhatIsMissingOrBad) {
    const QTemporaryDir folder;
    const QString good =
        "web_host=a\nsocket_host=b:8443\ncontent_host=c\napi_key=" + QString(128, '0') + '\n';
    // Returns either the loaded host or the failure's text, so both outcomes compare as strings.
    // The counter gives each text a file of its own.
    auto load = [&, files = 0](const QString& text) mutable -> std::string {
        QFile file(folder.filePath(QString::number(++files)));
        if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
        file.close();
        try {
            return Settings::Load(file.fileName()).socketHost.toStdString();
        } catch (const Failure& failure) {
            return failure.what();
        }
    };
    EXPECT_EQ(load(good), "b:8443");
    // Keeps only what precedes the key's name, so the last required line is missing.
    EXPECT_THAT(load(good.section("api_key", 0, 0)), testing::HasSubstr("api_key is missing"));
    EXPECT_THAT(load(QString(good).replace("=a", "=http://a")), testing::HasSubstr("web_host must be"));
    EXPECT_THAT(load(good + "ca_file=none.pem"), testing::HasSubstr("ca_file"));
}

TEST_F(Session, TheWalletOnlyTakesAReadableFigureFromAGoodReply) {
    SignIn("10.00");
    // Each reply breaks one condition: the HTTP status, the JSON, the code, the figure or its
    // presence. The last one has no content at all, as when no answer came.
    const HttpReply replies[] = {
        {500, "", R"({"code": 200, "wallet": "1"})"},
        {200, "", "<html>"},
        {200, "", ""},
        {200, "", R"({"code": 406, "wallet": "1"})"},
        {200, "", R"({"code": 200, "wallet": "lots"})"},
        {200, "", R"({"code": 200})"},
        {},
    };
    for (const HttpReply& reply : replies) {
        app.player.updatedata();
        http.Waiting("https://web/api/User/wallet").Answer(reply);
        EXPECT_EQ(app.configuration.GetWallet(), "10.00") << reply.body.toStdString();
    }
    EXPECT_EQ(http.sent.size(), std::size(replies)) << "nothing is retried";
    EXPECT_EQ(http.sent[0].request.headers.at(0), std::pair(QByteArray("Token"), QByteArray(128, 'a')));

    // A reply without a `code` reads as code 0, which is no success.
    app.player.updatedata();
    // ReplyExactly sends the body as written; Reply would supply the code for success.
    http.Waiting("https://web/api/User/wallet").ReplyExactly(R"({"wallet": "1"})");
    EXPECT_EQ(app.configuration.GetWallet(), "10.00");
}

template <class Figure>
concept StoredByAge =
    requires(Configuration& configuration, const Figure& figure) { configuration.StoreWallet(figure); };
// Makes the build fail if StoreWallet ever takes plain text, which would lose the number that
// tells an old figure from a new one.
static_assert(StoredByAge<WalletFigure> && !StoredByAge<QString>,
              "a figure without its number is stored by name");

Routine Bet(Services& app) {
    // Waits for the reply first and stores its figure on resuming, so the order of storing follows
    // the replies, not the requests.
    app.configuration.StoreWallet((co_await app.api.Post<JsonResponse>(WebRoute("/bet"), {})).wallet);
}

TEST_F(Session, ALateReplyNeverPutsAnOldBalanceBack) {
    SignIn();
    RoutineGroup bets;
    for (int i = 0; i < 3; ++i) bets.Start(Bet(app));
    // The second request is answered before the first: 980 is stored, and the older 990 is then
    // ignored.
    http.sent[1].Reply(R"({"wallet": "980"})");
    http.sent[0].Reply(R"({"wallet": "990"})");
    EXPECT_EQ(app.player.wallet(), "980.00");

    app.preferences.DeleteAll();
    // This is the newest request, yet it was sent before the store was emptied, so its figure must
    // not appear there.
    http.sent[2].Reply(R"({"wallet": "970"})");
    EXPECT_FALSE(app.preferences.Has("wallet"));
}

TEST_F(Session, TheSwitchesGateMusicAndEffects) {
    app.audio.PlayBackgroundAudio();
    app.audio.PlaySlotReelSpin();
    EXPECT_TRUE(sound.music);

    app.audio.OnMusicToggleChanged(false);
    // Silent, because the reel spin follows the music switch. The win sound after it still plays,
    // as effects have their own switch. Hence the list holds one spin, not two.
    app.audio.PlaySlotReelSpin();
    app.audio.PlayWinSound();
    app.audio.OnSoundToggleChanged(false);
    app.audio.PlayLoseSound();
    EXPECT_FALSE(sound.music);
    EXPECT_EQ(sound.effects, QStringList({"spin-sound-slot.wav", "win.mp3"}));
    EXPECT_EQ(sound.stops, 1);
}

TEST_F(Session, ConnectivityChangesAreToldOnce) {
    QString told;
    QObject::connect(&app.internet, &InternetMonitor::OnInternetLost, [&] { told += "lost "; });
    QObject::connect(&app.internet, &InternetMonitor::OnInternetRestored, [&] { told += "back "; });
    // The first true changes nothing and the second false repeats the last state, so only two of
    // the four signals are passed on.
    for (const bool reachable : {true, false, false, true}) {
        platform.reachable = reachable;
        Q_EMIT platform.reachabilityChanged();
    }
    EXPECT_EQ(told, "lost back ");
}

TEST_F(Session, QueuedActionsRunInOrderPastOneThatFails) {
    QString ran;
    // The inner action is queued while this one runs, so it lands behind the two queued below: the
    // result is "ab", although this line comes first.
    app.dispatcher.Enqueue([&] { app.dispatcher.Enqueue([&] { ran += 'b'; }); });
    app.dispatcher.Enqueue([] { throw Failure("on purpose"); });
    app.dispatcher.Enqueue([&] { ran += 'a'; });
    Pass(40ms);
    EXPECT_EQ(ran, "ab");
}

}  // namespace
