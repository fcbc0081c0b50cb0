// Every game, fed the events and replies that its tour recorded, with members dropped, emptied, retyped or
// out of range. It has to come through, and then to play the unspoilt recording as a fresh table does.
#include <QRegularExpression>
#include <random>
#include <set>

#include "core/scenes/game_scene.h"
#include "support/world.h"

namespace {

constexpr int kSpoiltPasses = 12;
constexpr Seconds kFrame = 100ms;
// Cuts long pauses in a recording short, and is also how long a table runs on after the last
// entry.
constexpr Seconds kLongestGap = 30s;

// One line of a recording: an event pushed in a room, or the reply to a request for a route. The
// text is the payload in either case, and at is in seconds.
struct Entry {
    double at = 0;
    QString room;
    QString event;
    QString route;
    QString text;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (at, room, event, route, text))

// The recording with the most events of that namespace.
std::vector<Entry> RecordingOf(const QString& room) {
    std::vector<Entry> best;
    for (const QFileInfo& tour : QDir(TOUR_DIR).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tour.filePath() + "/server/traffic.jsonl");
        if (tour.fileName() == "faults" || !file.open(QIODevice::ReadOnly)) continue;
        // Opening the file comes last in the condition above, so the tour called faults is not
        // read at all.
        std::vector<Entry> entries;
        while (!file.atEnd()) entries.push_back(ReadRecord<Entry>(file.readLine()));
        // The comparison is strict, so the result stays empty if no tour has an event in that
        // room, and the caller has to check for that.
        if (std::ranges::count(entries, room, &Entry::room) > std::ranges::count(best, room, &Entry::room))
            best = entries;
    }
    return best;
}

// Damages JSON texts at random. The seed settles the whole sequence of draws, so a failing seed
// can be repeated as long as the texts come in the same order.
class Spoiler {
public:
    explicit Spoiler(unsigned seed) : random_(seed) {}

    QString operator()(const QString& text) {
        Json json = Json::parse(text.toStdString(), nullptr, false);
        // A text that is not JSON passes unchanged, and so does about a third of the rest, so that
        // the game gets far enough for the damage to matter.
        if (json.is_discarded() || OneIn(3)) return text;
        Spoil(json);
        return json.is_string() ? QString::fromStdString(json) : QString(ToText(json));
    }

private:
    bool OneIn(unsigned many) { return random_() % many == 0; }

    void Spoil(Json& json) {
        // Mostly values that still read, since a record that does not is simply dropped.
        static const Json scalars = Json::parse(
            R"(["", "0", "1", "-1", "7", "99", "2147483647", "-2147483648", "1e308", "x", 0.5, null])");
        // Rolled for each value visited, so a large tree is hit far more often than a small one.
        if (OneIn(400)) {
            json = OneIn(2) ? Json::object() : Json("?");
        } else if (!json.is_structured()) {
            if (OneIn(12)) json = scalars[random_() % scalars.size()];
        } else if (json.is_array() && !json.empty() && OneIn(8)) {
            // An array is emptied or grown by sixty copies of its first element: one of 3 ends up
            // with 0 or 63.
            const Json first = json.front();
            OneIn(2) ? json.clear() : void(json.insert(json.end(), 60, first));
        } else {
            // Drops one member at most, then goes down into those that are left.
            if (!json.empty() && OneIn(6)) json.erase(std::next(json.begin(), long(random_() % json.size())));
            for (Json& member : json) Spoil(member);
        }
    }

    std::mt19937 random_;
};

struct Table : World {
    explicit Table(const QString& scene) {
        SignIn();
        app.preferences.Set("id", "1042");  // The tours' player.
        GameScene::AddAll(app);
        app.stage.OpenAtOnce(scene);
        // Gives the scene two seconds of frames before the test looks at its socket.
        Pass(2s, kFrame);
    }

    using Filter = std::function<QString(const QString&)>;

    // Gives the routes that the table posted to.
    std::set<QString> Play(const std::vector<Entry>& recording, const Filter& filter) {
        // The same table may be played twice, and the result must cover just the requests of this
        // call.
        const std::size_t first = http.sent.size();
        std::map<QString, QString> replies;
        // Starts with the first reply recorded for each route, so that a request made earlier than
        // in the recording is answered too. The loop below then moves on to the newer replies.
        for (const Entry& entry : recording) replies.try_emplace(entry.route, entry.text);

        const QString room = sockets.nameSpace;
        double now = recording.front().at;
        for (const Entry& entry : recording) {
            // Waits as long as the recording did since the entry before. From 10 to 75 would be 65
            // s, which is cut to 30. The recording must not be empty, as front() is read above.
            Pass(std::min(Seconds(entry.at - std::exchange(now, entry.at)), kLongestGap), kFrame);
            replies[entry.route] = entry.text;
            if (entry.room == room) sockets.Push(entry.event, filter(entry.text));
            Answer(replies, filter);
        }
        // Late requests still get their replies, and so do those that such a reply sets off, since
        // it answers again after each second.
        for (Seconds left = kLongestGap; left > 0s; left -= 1s) {
            Pass(1s, kFrame);
            Answer(replies, filter);
        }

        std::set<QString> posted;
        for (std::size_t i = first; i < http.sent.size(); ++i) {
            // A request with a body counts as a post; plain reads are left out.
            if (http.sent[i].request.body) posted.insert(http.sent[i].request.url);
        }
        return posted;
    }

    void Answer(const std::map<QString, QString>& replies, const Filter& filter) {
        // The end is fixed beforehand: a reply may set off a new request, which then waits for the
        // next call. Otherwise a game that asks again at each reply would keep this loop going for
        // good.
        for (const std::size_t end = http.sent.size(); answered < end; ++answered) {
            FakeHttp::Sent& sent = http.sent[answered];
            const auto reply = replies.find('/' + sent.request.url.section('/', 3));
            // A route that was not recorded fails like a lost connection.
            reply == replies.end() ? sent.Fail() : sent.Answer({200, "OK", filter(reply->second).toUtf8()});
        }
    }

    // Index of the first request not yet answered. It carries over from one Play to the next, so
    // no request is answered twice.
    std::size_t answered = 0;
};

class Hostile : public testing::TestWithParam<SceneInfo> {};

TEST_P(Hostile, EventsBreakNothing) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString scene = GetParam().name;
    const auto unspoilt = [](const QString& text) { return text; };

    std::vector<Entry> recording;
    std::set<QString> expected;
    {
        Table fresh(scene);
        if (!fresh.sockets.Open()) GTEST_SKIP() << "A list of tables, with no events of its own";
        fresh.sockets.Accept();
        recording = RecordingOf(fresh.sockets.nameSpace);
        ASSERT_FALSE(recording.empty()) << "No tour has recorded this game: run scripts/tour";
        // The unspoilt run is the yardstick: the routes that a healthy table posts to with this
        // recording.
        expected = fresh.Play(recording, unspoilt);
    }

    for (int seed = 1; seed <= kSpoiltPasses; ++seed) {
        Table table(scene);
        table.sockets.Accept();
        table.Play(recording, Spoiler(seed));

        // A table may rightly have been sent back to the lobby. One that stays has to play on, with another
        // round.
        if (table.app.stage.current() != scene || !table.sockets.Open()) continue;
        const std::set<QString> posted =
            table.Play(recording, [](QString text) { return text.replace("4821", "5821"); });
        // Further routes are allowed. A missing one means that the spoilt pass left the table
        // unable to do something a fresh one does.
        EXPECT_THAT(posted, testing::IsSupersetOf(expected)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Hostile, testing::ValuesIn(GameScene::List()), [](const auto& each) {
    // Test names may not contain spaces or punctuation, which scene names can have.
    return QString(each.param.name).remove(QRegularExpression("\\W")).toStdString();
});

}  // namespace
