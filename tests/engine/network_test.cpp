/*
 * Runs the HTTP client, the web socket and SocketIo against a Node peer over real TLS. The fixture
 * starts the peer, waits for the settings it writes and takes the hosts from them, and Exchange
 * turns the callback of a request into a return value. Eventually drives Qt's event loop while
 * real traffic is under way, whereas timeouts and reconnects follow a Clock that the tests advance
 * by hand. The last test needs no peer: it feeds packets through FakeSockets to check the timing
 * exactly.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "engine/net/qt_http_client.h"
#include "engine/net/qt_web_socket.h"
#include "engine/net/socket_io.h"
#include "support/world.h"

namespace {

using testing::ElementsAre;

struct Move {
    QString card;
    QString unset;
};
BOOST_DESCRIBE_STRUCT(Move, (), (card, unset))

bool Eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(60s);
    // The replies arrive through the event loop of this same thread, so waiting without
    // processEvents would block what is awaited.
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return condition();
}

// Real sockets and real TLS; only the clock is stepped.
class RealNetwork : public testing::Test {
protected:
    void SetUp() override {
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start("node", {SOURCE_DIR "/tests/engine/peer.js", folder.path()});
        // The hosts are known once the peer has written this file, so nothing may be sent before
        // it is loaded.
        ASSERT_TRUE(Eventually([&] { return QFile::exists(folder.filePath("settings.ini")); }));
        settings = Settings::Load(folder.filePath("settings.ini"));
    }

    void TearDown() override {
        // The end of its input is the sign for the peer to stop; waiting for it first would stall
        // until the timeout.
        peer.closeWriteChannel();
        peer.waitForFinished();
    }

    HttpReply Exchange(const QString& path, std::optional<HttpBody> body = {}, HttpClient* client = nullptr) {
        std::optional<HttpReply> reply;
        (client ? client : &http)
            ->Send({"https://" + settings.webHost + path, std::move(body), {{"Token", "key"}}},
                   [&](HttpReply answer) { reply = std::move(answer); });
        // A timeout is recorded as a test failure but does not throw; the caller then gets a
        // default HttpReply.
        EXPECT_TRUE(Eventually([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply());
    }

    // The order matters: the trust takes its path from the folder, and both the client and the
    // connector are built on the trust. The folder is still empty at that point, since the peer
    // starts in SetUp.
    QTemporaryDir folder;
    QProcess peer;
    Settings settings;
    Clock clock;
    TlsTrust trust{folder.filePath("authority.pem")};
    QtHttpClient http{trust};
    QtWebSocketConnector connector{trust};
};

TEST_F(RealNetwork, SendsEachEncodingByteForByte) {
    const Fields fields{{"user_id", "7"}, {"name", "a&b ₹"}};
    // The peer answers with the path, the content type and the body it received. The double slash
    // in the path has to survive.
    EXPECT_EQ(QString(Exchange("//api/x", Encode(fields, Encoding::JsonObject)).body),
              "//api/x\napplication/json\n{\"user_id\":\"7\",\"name\":\"a&b ₹\"}");
    // In a form a space becomes %20, not a plus, and the rupee sign becomes its three UTF-8 bytes.
    EXPECT_EQ(QString(Exchange("/api//x", Encode(fields, Encoding::UrlEncoded)).body),
              "/api//x\napplication/x-www-form-urlencoded\nuser_id=7&name=a%26b%20%E2%82%B9");

    QString mirrored = Exchange("/x", Encode({{"name", "₹"}}, Encoding::Multipart)).body;
    // The boundary is the text between the first two quotes. Replacing it wherever it occurs lets
    // the whole body be compared with a fixed text.
    mirrored.replace(mirrored.section('"', 1, 1), "B");
    EXPECT_EQ(
        mirrored,
        "/x\nmultipart/form-data; boundary=\"B\"\n--B\r\nContent-Disposition: form-data; name=\"name\"\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\n₹\r\n--B--\r\n");
}

TEST_F(RealNetwork, APostArrivesOnceWhateverBecomesOfItsReply) {
    Exchange("/warm-up");  // Resending happens above all on a connection that is reused.
    int posts = 0;
    for (const char* path : {"/drop", "/drop", "/cut", "/redirect"}) {
        EXPECT_FALSE(Exchange(path, Encode({{"amount", "10"}}, Encoding::Multipart)).Succeeded()) << path;
        // The peer's own count has to rise by exactly one per path, from 1 to 4. A post sent again
        // after a dropped connection would push it higher. Asking for the count is not itself a
        // post.
        EXPECT_EQ(Exchange("/posts").body.toInt(), ++posts) << path;
    }
}

TEST_F(RealNetwork, RefusesACertificateFromAnUnknownAuthority) {
    TlsTrust systemOnly({});
    QtHttpClient wary(systemOnly);
    // Status 0 means that no HTTP reply came at all, because the handshake was refused.
    EXPECT_EQ(Exchange("/x", {}, &wary).status, 0);

    QtWebSocketConnector waryConnector(systemOnly);
    SocketIo socket(clock, waryConnector, "https://" + settings.socketHost);
    bool refused = false;
    socket.OnConnectError([&](const QString&) { refused = true; });
    socket.Open("/room");
    EXPECT_TRUE(Eventually([&] { return refused; }));
}

TEST_F(RealNetwork, SocketIoTalksReconnectsAndStaysAwayWhenDismissed) {
    SocketIo socket(clock, connector, "https://" + settings.socketHost);
    QStringList echoes;
    int pongs = 0;
    socket.On("echo", [&](const QString& text) { echoes << text; });
    socket.On("pongs", [&](const QString& count) { pongs = count.toInt(); });
    socket.Open("/room");
    // These are sent before the connection is up and still have to arrive, in order.
    socket.Emit("echo", "early");
    socket.Emit("echo", Move{.card = "RS4"});
    ASSERT_TRUE(Eventually([&] { return echoes.size() == 2 && pongs >= 2; }));
    EXPECT_THAT(echoes, ElementsAre(R"(string "early")", R"(object {"card":"RS4","unset":null})"));

    socket.Emit("cut", "");
    ASSERT_TRUE(Eventually([&] { return !socket.connected(); }));
    // Unlike the early ones, an event sent after the link was lost is dropped: the third echo is
    // "back".
    socket.Emit("echo", "while down");
    // The first retry comes at most 1.5 s after the loss, so this step is sure to reach it.
    clock.Advance(1.5s);
    ASSERT_TRUE(Eventually([&] { return socket.connected(); }));
    socket.Emit("echo", "back");
    ASSERT_TRUE(Eventually([&] { return echoes.size() == 3; }));
    EXPECT_EQ(echoes.last(), R"(string "back")");

    socket.Emit("dismiss", "");
    ASSERT_TRUE(Eventually([&] { return !socket.connected(); }));
    // After a dismissal by the server no retry may be waiting on the clock, unlike after the cut
    // above.
    EXPECT_TRUE(clock.Idle()) << "no further attempt is planned";
}

TEST_F(RealNetwork, SocketIoCanBeClosedFromAHandlerAndReportsAnUnknownNamespace) {
    SocketIo socket(clock, connector, "https://" + settings.socketHost);
    int echoes = 0;
    bool refused = false;
    socket.On("echo", [&](const QString&) {
        ++echoes;
        // Opening another namespace from inside the handler gives up the current one, so the echo
        // of "two" must no longer reach the handler.
        socket.Open("/nowhere");
    });
    socket.OnConnectError([&](const QString& reason) { refused = reason.contains("Invalid namespace"); });
    socket.Open("/room");
    socket.Emit("echo", "one");
    socket.Emit("echo", "two");
    EXPECT_TRUE(Eventually([&] { return refused; }));
    EXPECT_EQ(echoes, 1);
}

TEST(SocketIo, GivesUpASilentLinkAndBacksOffUpToFiveSeconds) {
    Clock clock;
    FakeSockets server;
    SocketIo socket(clock, server, "https://socket");
    socket.Open("/room");
    // The link counts as dead after the ping interval plus the timeout, 25 + 20 = 45 s without a
    // word. The broken event that follows must not end it sooner.
    server.Deliver(R"(0{"pingInterval":25000,"pingTimeout":20000})");
    server.Deliver("40/room,{}");
    server.Deliver("42/room,[broken");
    clock.Advance(44.9s);
    EXPECT_TRUE(socket.connected());
    clock.Advance(0.1s);
    EXPECT_FALSE(socket.connected());

    // The delay doubles from 1 s, varies by half either way and is capped at 5 s. The third is 4
    // s, so 2 to 6, cut to 2 to 5; by the fifth even the shortest, 8 s, is over the cap.
    for (const auto& [soonest, latest] :
         {std::pair(0.5, 1.5), {1.0, 3.0}, {2.0, 5.0}, {4.0, 5.0}, {5.0, 5.0}}) {
        // Stops 1 ms short of the earliest moment, then goes on to the latest, so both ends of the
        // range are checked.
        clock.Advance(Seconds(soonest) - 1ms);
        EXPECT_FALSE(server.Open());
        clock.Advance(Seconds(latest - soonest) + 1ms);
        EXPECT_TRUE(server.Open());
        server.Cut();
    }
    // The last Cut left a retry planned, which Close has to cancel.
    socket.Close();
    EXPECT_TRUE(clock.Idle());
}

}  // namespace
