/*
 * Plays one script line at a time against the running app, with real mouse, touch and key events.
 * Play splits a line and looks up its step; most steps wait through Await, which keeps the event
 * loop turning until a condition holds or patience runs out. Toasts and QML warnings are collected
 * by signal: Expect uses up the toasts, and a warning fails the current step. Some steps ask the
 * server through a command route for codes, balances and sessions.
 */
#include "tour.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeySequence>
#include <QTest>
#include <QTimer>

#include "items.h"

namespace {

// Measured in real time, so it is not shortened when the app runs faster.
constexpr auto kPatience = 75s;

void Pause(std::chrono::milliseconds time) {
    // A local event loop instead of a sleep, so the app keeps animating, loading and painting
    // during the pause.
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

Tour::Tour(Application& application, TourPlatform& platform, double speed)
    : app_(application.GetServices()),
      window_(application.Window()),
      platform_(platform),
      speed_(speed),
      trust_(app_.configuration.GetSettings().caFile) {
    // Kept in the order raised, because a toast may have vanished by the time the script asks for
    // it.
    connect(&app_.toast, &Toast::raised, this, [this](const QString& text) { toasts_ << text; });
    connect(&application.Engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) warnings_ << error.toString();
    });
    window_.requestActivate();
}

void Tour::Play(const QString& line) {
    const QString step = line.section(' ', 0, 0);
    // For "type name Asha R" the name is "name" and the text "Asha R": the text keeps its spaces.
    const QString rest = line.section(' ', 1);
    const QString name = rest.section(' ', 0, 0);
    const QString text = rest.section(' ', 1);

    // Built anew for each line, since the steps refer to that call's own strings; a step may
    // therefore call Play again. Waits are given in the app's seconds: "wait 3" at speed 10 pauses
    // for 300 ms.
    const std::map<QString, std::function<void()>> steps{
        {"open",
         [&] {
             app_.scenes.LoadDynamicScene(name);
             // Loading only begins above, so the step ends once the scene is the current one.
             Play("wait-scene " + name);
         }},
        {"wait-scene", [&] { Await("the scene", [&] { return app_.stage.current() == name; }); }},
        {"wait-for", [&] { Await("it to show", [&] { return !ShownItems(window_, name).isEmpty(); }); }},
        {"wait-gone", [&] { Await("it to go", [&] { return ShownItems(window_, name).isEmpty(); }); }},
        {"wait",
         [&] { Pause(std::chrono::round<std::chrono::milliseconds>(Seconds(name.toDouble() / speed_))); }},
        {"tap",
         [&] {
             for (const QString& each : rest.split(' ', Qt::SkipEmptyParts)) Tap(each);
         }},
        {"type", [&] { Type(name, text); }},
        {"drag", [&] { Drag(name, text); }},
        {"touch-drag", [&] { Drag(name, text, true); }},
        {"key", [&] { QTest::keySequence(&window_, QKeySequence(name)); }},
        {"expect", [&] { Expect(name, [&]() -> const QString& { return text; }); }},
        {"expect-opened",
         [&] { Await("the link", [&] { return !platform_.opened.filter(rest).isEmpty(); }); }},
        {"shot", [&] { Shoot(name, text.split(' ', Qt::SkipEmptyParts)); }},
        {"pick", [&] { platform_.nextPick = QCoreApplication::applicationDirPath() + "/../art/" + name; }},
        {"resize", [&] { Resize({name.toInt(), text.toInt()}); }},
        {"resume", [&] { Q_EMIT platform_.resumed(); }},
        {"server", [&] { AskServer(rest); }},
        {"sign-in", [&] { SignIn(); }},
        {"enter", [&] { Enter(name); }},
        {"type-otp",
         [&] {
             // The code is fetched before Type starts its own wait, so the field has to be within
             // reach first; otherwise the server might be asked too early.
             AwaitReachable(name);
             Type(name, AskServer("otp"));
         }},
        {"expect-balance", [&] { Expect(name, [&] { return "₹" + AskServer("balance"); }); }},
    };
    if (!steps.contains(step)) throw Failure("There is no such step");
    steps.at(step)();
    // Catches warnings from steps that never wait. The list is not emptied, so one warning ends
    // the script.
    if (!warnings_.isEmpty()) throw Failure("QML warned: " + warnings_.join('\n'));
}

void Tour::Finish() {
    // The server keeps its own list of complaints, and a script passes only if that list is empty.
    if (const QString mistakes = AskServer("mistakes"); !mistakes.isEmpty()) throw Failure(mistakes);
}

void Tour::Await(const QString& what, const std::function<bool()>& condition) {
    // An unset or unreadable variable gives 0, which selects the default patience.
    const int seconds = qEnvironmentVariableIntValue("TOUR_PATIENCE");
    const QDeadlineTimer deadline(seconds > 0 ? std::chrono::seconds(seconds) : kPatience);
    // The condition is tested before the deadline, so one that already holds returns without a
    // pause.
    while (!condition()) {
        if (!warnings_.isEmpty()) throw Failure("QML warned: " + warnings_.join('\n'));
        if (deadline.hasExpired()) throw Failure("Waited in vain for " + what);
        Pause(10ms);
    }
}

QPoint Tour::AwaitReachable(const QString& name) {
    // Three looks at one place: nothing covers it and it has stopped moving.
    std::optional<QPoint> last;
    int looks = 0;
    Await(name + " to be within reach", [&] {
        std::optional<QPoint> point;
        for (QQuickItem* item : ShownItems(window_, name)) {
            // The first item with a reachable point wins, so a covered item does not hide another
            // of the same name.
            if (!point) point = ReachablePoint(*item);
        }
        // The first sight only sets the place; three more looks must then find the same one, about
        // 10 ms apart. A move or a covered moment starts the count again.
        looks = point && point == last ? looks + 1 : 0;
        last = point;
        return looks == 3;
    });
    return *last;
}

void Tour::Expect(const QString& name, const std::function<QString()>& wanted) {
    QStringList seen;
    QString text;
    try {
        Await("the text", [&] {
            // Asked anew at each look, because a figure such as the balance can change on the
            // server while the screen catches up.
            text = wanted();
            seen = name == "toast" ? toasts_ : QStringList();
            if (name != "toast") {
                for (const QQuickItem* item : ShownItems(window_, name)) seen << TextOf(*item);
            }
            // A part of the shown text is enough for a match.
            return !seen.filter(text).isEmpty();
        });
    } catch (const Failure& failure) {
        throw Failure(failure.what() + (" " + text + "; it reads: ") + seen.join(" | "));
    }
    // Drops the matched toast and those before it, so the next expectation needs a later one: with
    // a, b, c recorded, expecting b leaves c.
    if (name == "toast") toasts_.remove(0, toasts_.indexOf(seen.filter(text).first()) + 1);
}

void Tour::Resize(QSize size) {
    window_.resize(size);
    // The window system decides when the new size takes, and the scene learns of it from an event.
    Await("the window's new size", [&] { return window_.contentItem()->size() == size; });
}

void Tour::Shoot(const QString& file, const QStringList& sizes) {
    const auto save = [&](const QString& name) {
        if (!window_.grabWindow().save(name)) throw Failure("Cannot save the picture " + name);
    };
    save(file);
    const QSize first = window_.size();
    for (const QString& size : sizes) {
        Resize({size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()});
        // Taking "home.png" with the size 800x600 writes "home-800x600.png" beside the first
        // picture.
        save(QFileInfo(file).completeBaseName() + '-' + size + '.' + QFileInfo(file).suffix());
    }
    if (!sizes.isEmpty()) Resize(first);
}

void Tour::Tap(const QString& name) {
    QTest::mouseClick(&window_, Qt::LeftButton, {}, AwaitReachable(name));
}

void Tour::Type(const QString& name, const QString& text) {
    Tap(name);
    // Selects and deletes what the field holds, so the text replaces it rather than being added to
    // it.
    QTest::keyClick(&window_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window_, Qt::Key_Delete);
    // Keys are sent one Latin-1 byte at a time, so scripts should keep to characters of that set.
    for (const char c : text.toLatin1()) QTest::keyClick(&window_, c);
}

void Tour::Drag(const QString& from, const QString& to, bool byTouch) {
    constexpr int kMoves = 12;
    Play("wait-for " + to);
    const QPoint start = AwaitReachable(from);
    // Looked up again, because the target may have gone while the start was awaited.
    const QQuickItem* target = ShownItems(window_, to).value(0);
    if (!target) throw Failure(to + " has gone");
    const QPoint end = target->mapToScene(target->boundingRect().center()).toPoint();

    static QPointingDevice* const screen = QTest::createTouchDevice();
    // The returned sequence sends its event when it is destroyed at the end of the statement, so
    // each use is one touch event.
    const auto touch = [&] { return QTest::touchEvent(&window_, screen); };
    if (byTouch) {
        touch().press(0, start);
    } else {
        QTest::mousePress(&window_, Qt::LeftButton, {}, start);
    }
    for (int move = 1; move <= kMoves; ++move) {
        // Twelve even steps, the last exactly at the end. The pause after each lets the app handle
        // the move before the next.
        const QPoint at = start + (end - start) * move / kMoves;
        if (byTouch) {
            touch().move(0, at);
        } else {
            QTest::mouseMove(&window_, at);
        }
        Pause(10ms);
    }
    if (byTouch) {
        touch().release(0, end);
    } else {
        QTest::mouseRelease(&window_, Qt::LeftButton, {}, end);
    }
}

void Tour::SignIn() {
    Play("wait-scene LoginRegister");
    // The answer holds the id, a space and the token. Storing both directly signs the player in
    // without the login form.
    const QString session = AskServer("sign-in");
    app_.preferences.Set({{"id", session.section(' ', 0, 0)}, {"token", session.section(' ', 1)}});
    app_.images.bannerloaded = true;
    Play("open HomePage");
    Play("expect-balance balance");
}

void Tour::Enter(const QString& key) {
    // Read before the first tap, because that tap may start the download. A tile that downloads
    // needs a second tap to open its game.
    const bool downloads = app_.content.GetDownloadSize(key) != 0;
    Tap("tile-" + key);
    if (downloads) {
        Play("expect toast Download Successfully...");
        Tap("tile-" + key);
    }
    Await("the game", [&] { return app_.stage.current() != scene::kHomePage; });
    app_.toast.shown = false;
}

QString Tour::AskServer(const QString& line) {
    // Shared with the callback, since Await may throw before the reply comes; a late reply then
    // still has somewhere to go.
    const auto reply = std::make_shared<std::optional<HttpReply>>();
    http_.Send(
        {
            .url = app_.configuration.Url(WebRoute("/dev/command")),
            .body = Encode({{"line", line}}, Encoding::Multipart),
            .headers = {{"Token", app_.configuration.TokenLoginHeader().toLatin1()}},
        },
        [reply](HttpReply answer) { *reply = std::move(answer); });
    Await("the server", [&] { return reply->has_value(); });
    if (!(*reply)->Succeeded()) throw Failure("The server refused: " + (*reply)->message);
    return ReadRecord<messageprint>((*reply)->body).message;
}
