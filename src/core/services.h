#pragma once

#include <QDir>

#include "core/api_manager.h"
#include "core/audio_manager.h"
#include "core/common_util.h"
#include "core/configuration.h"
#include "core/internet_monitor.h"
#include "core/loader_util.h"
#include "core/main_thread_dispatcher.h"
#include "core/pictures/image_util.h"
#include "core/player.h"
#include "core/scenes/scene_loader.h"
#include "core/toast.h"
#include "core/windows/gui_controller.h"
#include "engine/content_store.h"
#include "engine/net/web_socket.h"
#include "engine/stage.h"

// Everything that touches the world outside the process. Tests bring fakes.
struct Seams {
    Clock& clock;
    HttpClient& http;
    WebSocketConnector& sockets;
    SoundOutput& sound;
    Platform& platform;
    Keyring* keyring = nullptr;
};

struct Folders {
    QDir data;      // The player's: preferences and downloaded content.
    QDir packaged;  // The build's: sounds, fonts, shared art.
};

// What outlives every scene. There is one, and each member may use those above it.
struct Services {
    Services(const Seams& seams, Settings settings, const Folders& folders,
             std::vector<ContentGroup> catalogue);
    ~Services();

    Clock& clock;
    WebSocketConnector& sockets;
    Platform& platform;

    Preferences preferences;
    Configuration configuration;
    APIManager api;
    Toast toast;
    CommonUtil common;
    AudioManager audio;
    MainThreadDispatcher dispatcher;
    InternetMonitor internet;
    Player player;
    ImageUtil images;
    ContentStore content;
    Stage stage;
    LoaderUtil loader;
    GuiController gui;
    SceneLoader scenes;
};
