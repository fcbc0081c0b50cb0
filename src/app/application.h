#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "account/session/sprite_manager.h"
#include "app/launch_options.h"
#include "engine/net/qt_http_client.h"
#include "engine/net/qt_web_socket.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/sdl_sound_output.h"
#include "engine/platform/system_keyring.h"

// The whole app: builds what lives as long as the process, and opens the window on the entry scene.
class Application {
public:
    // Throws Failure if the build's own files are missing.
    Application(const LaunchOptions& options, Clock& clock, DesktopPlatform& platform);
    ~Application();

    // Pictures are most of the app's memory: this keeps them once, and hands them back when they go. Before
    // any window is made.
    static void KeepPicturesLean();

    Services& GetServices() { return services_; }
    QQuickWindow& Window() { return *window_; }
    QQmlEngine& Engine() { return engine_; }

private:
    void AddScenes();
    void OpenWindow(DesktopPlatform& platform);
    void Begin();

    TlsTrust trust_;
    QtHttpClient http_{trust_};
    QtWebSocketConnector sockets_{trust_};
    SdlSoundOutput sound_;
    SystemKeyring keyring_;
    Services services_;
    SpriteManager session_{services_};
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};
