/*
 * Builds the services, registers the scenes and opens the main window. The constructor goes in a
 * fixed order: memory settings, packaged resources and fonts, scene factories, and last the window
 * that shows them. Music, the session refresh and the entry scene's check are left to Begin, which
 * runs once, after the first frame is on screen.
 */
#include "app/application.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQuickItem>
#include <QResource>

#include <malloc.h>

#include "account/login/auth_manager.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/loading_manager.h"
#include "ui/icon_provider.h"
#include "wallet/wallet_home.h"

namespace {

// The forms' toasts stand below their buttons.
constexpr int kLowToast = 10;

// Without ui.rcc the start ends in a Failure; a font that cannot be added does not stop it.
void LoadPackagedAssets(const QDir& packaged) {
    if (!QResource::registerResource(packaged.filePath("ui.rcc"))) {
        throw Failure("The app's files are missing from " + packaged.path() + ".");
    }
    for (const QFileInfo& font : QDir(packaged.filePath("fonts")).entryInfoList(QDir::Files)) {
        QFontDatabase::addApplicationFont(font.filePath());
    }
}

}  // namespace

// The threshold is 512 << 10 = 524,288 bytes. A picture of 512 by 512 pixels at 4 bytes each takes
// 1,048,576, so it gets a mapping of its own, which free() returns at once. Setting the value also
// stops glibc from raising it by itself.
void Application::KeepPicturesLean() {
    // Pixels that have become a texture are not kept a second time.
    qputenv("QSG_TRANSIENT_IMAGES", "1");
    // With a fixed threshold a freed picture goes back to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
}

// Members are built in the order of their declaration, not of this list. services_ is handed
// http_, sockets_, sound_ and keyring_, so it has to stay declared after them. The keyring pointer
// is null when the settings turn the keyring off.
Application::Application(const LaunchOptions& options, Clock& clock, DesktopPlatform& platform)
    : trust_(options.settings.caFile),
      keyring_(options.folders.data.path()),
      services_({clock, http_, sockets_, sound_, platform, options.settings.keyring ? &keyring_ : nullptr},
                options.settings, options.folders,
                ContentStore::ReadCatalogue(options.folders.packaged.filePath("catalogue.json"))) {
    KeepPicturesLean();
    LoadPackagedAssets(options.folders.packaged);
    AddScenes();
    OpenWindow(platform);
}

// The stage closes while session_, the engine and the window still exist; the members go only
// after this body, window_ first and engine_ next.
Application::~Application() {
    services_.stage.Close();
}

// The factories run later than this and capture this object, so the controllers they make share
// one services_, and login and home also share one session_.
void Application::AddScenes() {
    Stage& stage = services_.stage;
    stage.Add({.name = scene::kEntry, .view = "qrc:/qt/qml/Vantorell/App/Entry.qml"},
              [this] { return std::make_unique<LoadingManager>(services_); });
    stage.Add({.name = scene::kLoginRegister,
               .group = scene::kLoginHomeGroup,
               .view = "account/login/LoginRegister.qml",
               .toastClearance = kLowToast},
              [this] { return std::make_unique<AuthManager>(services_, session_); });
    stage.Add({.name = scene::kHomePage,
               .group = scene::kLoginHomeGroup,
               .view = "wallet/Home.qml",
               .toastClearance = kLowToast},
              [this] { return std::make_unique<WalletHome>(services_, session_); });
    GameScene::AddAll(services_);
}

void Application::OpenWindow(DesktopPlatform& platform) {
    engine_.addImportPath("qrc:/qt/qml");
    // The engine takes ownership of the provider, hence the bare new.
    engine_.addImageProvider("icon", new IconProvider);

    QQmlComponent main(&engine_, QUrl("qrc:/qt/qml/Vantorell/App/Main.qml"));
    window_.reset(qobject_cast<QQuickWindow*>(main.createWithInitialProperties({
        {"stage", QVariant::fromValue(&services_.stage)},
        {"gui", QVariant::fromValue(&services_.gui)},
        {"toast", QVariant::fromValue(&services_.toast)},
    })));
    // The pointer is also null if the root of Main.qml is not a window.
    if (!window_) throw Failure(main.errorString());

    platform.Attach(engine_, *window_);
    // Main.qml must hold an item whose objectName is "sceneHolder", as the result is dereferenced
    // unchecked.
    services_.stage.Attach(engine_, *window_->findChild<QQuickItem*>("sceneHolder"));
    services_.stage.OpenAtOnce(scene::kEntry);
    // Hashing, the network and the sound device all wait until there is something to look at.
    QObject::connect(
        window_.get(), &QQuickWindow::frameSwapped, window_.get(), [this] { Begin(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window_->show();
}

// The queued connection brings this to the window's own thread, since frameSwapped may come from
// the render thread. The cast yields null if a scene other than the entry is open by now, and the
// check is then skipped.
void Application::Begin() {
    services_.audio.PlayBackgroundAudio();
    session_.RefreshStoredSession();
    if (auto* entry = qobject_cast<LoadingManager*>(services_.stage.OpenController()))
        entry->CheckAndDownload();
}
