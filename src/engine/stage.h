#pragma once

#include <QUrl>
#include <functional>
#include <map>
#include <memory>

#include "engine/actor.h"
#include "engine/content_store.h"
#include "engine/platform/platform.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// A scene is a controller and the QML that shows it, whose root takes it as `required property ...
// controller`.
struct SceneInfo {
    QString name;
    QString group;  // The content group that holds the view; none if it is built into the app.
    QString view;   // The QML file: its path under src/, or the URL of a built-in one.
    Orientation orientation = Orientation::Landscape;
    // How far above the scene's foot a toast stands, clear of the controls there.
    int toastClearance = 112;
};

// Holds the one scene that is open. Until it is attached to a window it runs the controllers alone.
class Stage : public Actor {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, current)
    PROPERTY(bool, portrait)
    PROPERTY(int, toastClearance, SceneInfo{}.toastClearance)

public:
    using MakeController = std::function<std::unique_ptr<QObject>()>;

    struct PreparedScene {
        QString name;
        std::shared_ptr<QQmlComponent> component;
    };

    Stage(Clock& clock, ContentStore& content, Platform& platform);
    ~Stage() override;

    void Add(SceneInfo info, MakeController make);
    void Attach(QQmlEngine& engine, QQuickItem& holder);

    // Downloads and compiles what the scene needs, leaving the open one alone. Throws Failure.
    Task<PreparedScene> Prepare(QString name, std::function<void(double)> progress);
    // Replaces the open scene. Never call it from a routine of that scene: use LoadScene.
    void Activate(const PreparedScene& scene);

    // Both steps, without a loading popup. A failure is logged and the open scene stays.
    void LoadScene(const QString& name);
    // For the first scene, which is built in and has to be there in the window's first frame.
    void OpenAtOnce(const QString& name);
    void Close();

    QObject* OpenController() const { return controller_.get(); }

Q_SIGNALS:
    void sceneClosed();

private:
    struct Entry {
        SceneInfo info;
        MakeController make;
    };

    const Entry& Find(const QString& name) const;
    PreparedScene Compile(const SceneInfo& info) const;
    Routine Load(QString name);

    ContentStore& content_;
    Platform& platform_;
    QQmlEngine* engine_ = nullptr;
    QQuickItem* holder_ = nullptr;
    std::map<QString, Entry> scenes_;
    std::unique_ptr<QObject> controller_;
    std::unique_ptr<QObject> view_;
    RoutineGroup load_;
};
