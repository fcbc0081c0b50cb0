/*
 * Collects the scenes that games declare, then hands them to the stage or lists them.
 */
#include "core/scenes/game_scene.h"

std::vector<GameScene::Entry>& GameScene::Declared() {
    // Made on first use, so that a constant in another source file can add to it during static
    // initialisation, in whatever order.
    static std::vector<Entry> entries;
    return entries;
}

void GameScene::AddAll(Services& services) {
    for (const Entry& entry : Declared()) {
        services.stage.Add(entry.info, [&services, make = entry.make] { return make(services); });
    }
}

std::vector<SceneInfo> GameScene::List() {
    std::vector<SceneInfo> scenes;
    for (const Entry& entry : Declared()) scenes.push_back(entry.info);
    return scenes;
}
