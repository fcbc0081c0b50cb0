#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/services.h"

// Declared once beside a game's controller, it makes the scene known to the app:
//     const GameScene kScene = GameScene::Of<DiceManager>({.name = "Dice", .group = "Dice", .view = "..."});
class GameScene {
public:
    // Further arguments follow the services into the controller's constructor.
    template <class Manager, class... Arguments>
    static GameScene Of(SceneInfo info, Arguments... arguments) {
        Declared().push_back({std::move(info), [=](Services& services) -> std::unique_ptr<QObject> {
                                  return std::make_unique<Manager>(services, arguments...);
                              }});
        return {};
    }

    static void AddAll(Services& services);
    static std::vector<SceneInfo> List();

private:
    struct Entry {
        SceneInfo info;
        std::function<std::unique_ptr<QObject>(Services&)> make;
    };

    static std::vector<Entry>& Declared();
};
