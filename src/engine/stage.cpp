/*
 * Registers scenes by name and opens one at a time in two steps. The first gets the view's
 * component ready and can throw; the second, Activate, closes the open scene and builds the new
 * one. A group that cannot be mounted or a view that does not compile therefore leaves the open
 * scene untouched. LoadScene runs both steps in a routine, OpenAtOnce runs them before it returns.
 */
#include "engine/stage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/log.h"

Stage::Stage(Clock& clock, ContentStore& content, Platform& platform)
    : Actor(clock), content_(content), platform_(platform) {}

Stage::~Stage() = default;

void Stage::Add(SceneInfo info, MakeController make) {
    const QString name = info.name;
    scenes_[name] = {std::move(info), std::move(make)};
}

void Stage::Attach(QQmlEngine& engine, QQuickItem& holder) {
    engine_ = &engine;
    holder_ = &holder;
}

const Stage::Entry& Stage::Find(const QString& name) const {
    const auto found = scenes_.find(name);
    if (found == scenes_.end()) throw Failure("There is no scene " + name);
    return found->second;
}

Task<Stage::PreparedScene> Stage::Prepare(QString name, std::function<void(double)> progress) {
    // A copy, because Add could replace the entry while the download is awaited.
    const SceneInfo info = Find(name).info;
    // A group that mounts needs no download. After a download it still has to be mounted before
    // Compile, whose URL points into the content.
    if (!info.group.isEmpty() && !content_.Mount(info.group)) {
        const bool downloaded = co_await content_.Download(info.group, std::move(progress));
        if (!downloaded || !content_.Mount(info.group))
            throw Failure("The group " + info.group + " is missing");
    }
    co_return Compile(info);
}

Stage::PreparedScene Stage::Compile(const SceneInfo& info) const {
    if (!engine_) return {info.name, nullptr};
    const QUrl url(info.group.isEmpty() ? info.view : "qrc:/content/" + info.view);
    auto component = std::make_shared<QQmlComponent>(engine_, url);
    if (!component->isReady()) throw Failure(component->errorString());
    return {info.name, std::move(component)};
}

void Stage::Activate(const PreparedScene& scene) {
    // Looked up before Close, so that an unknown name throws while the old scene still stands.
    const Entry& entry = Find(scene.name);
    Close();
    portrait = entry.info.orientation == Orientation::Portrait;
    toastClearance = entry.info.toastClearance;
    platform_.SetOrientation(entry.info.orientation);

    controller_ = entry.make();
    if (scene.component) {
        // Initial properties are in place before the view is completed, which a `required`
        // controller needs. If the view cannot be created, that is logged and the controller runs
        // without one.
        view_.reset(scene.component->createWithInitialProperties({
            {"controller", QVariant::fromValue(controller_.get())},
            {"parent", QVariant::fromValue(holder_)},
        }));
        if (!view_) LogError(scene.component->errorString());
    }
    current = scene.name;
}

void Stage::Close() {
    // The view goes first, so that no binding ever sees its controller vanish.
    view_.reset();
    // The controller still exists here, so whoever handles the signal can reach it through
    // OpenController.
    Q_EMIT sceneClosed();
    controller_.reset();
    current = QString();
    toastClearance = SceneInfo{}.toastClearance;
}

void Stage::OpenAtOnce(const QString& name) {
    Activate(Compile(Find(name).info));
}

void Stage::LoadScene(const QString& name) {
    // A load still under way is dropped: of two calls in quick succession, only the second opens
    // its scene.
    load_.Restart(Load(name));
}

Routine Stage::Load(QString name) {
    // The caller is most often the scene that is about to go; let it return first.
    co_await NextFrame();
    if (const auto scene = co_await Try(Prepare(name, [](double) {}))) {
        Activate(*scene);
    } else {
        LogError("Failed to load scene: " + name);
    }
}
