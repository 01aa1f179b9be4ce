/*
 * Binds the two scene names to their builders, and passes the menu configuration's rating interval
 * on to the level controller.
 */
#include "scenes/GameScenes.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/MenuConfig.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"

namespace lantaro {

void RegisterGameScenes(SceneManager& scenes) {
    scenes.Register(std::string(kMainMenuScene), [](World& world) { BuildMainMenuScene(world); });
    scenes.Register(std::string(kGameScene), [](World& world) {
        LevelManager& manager = BuildGameScene(world);
        // Set after the build, so not yet there when the controller first enters the map state.
        manager.ShowRateEvery = MenuConfig::Of(world).ShowRateEvery;
    });
}

}  // namespace lantaro
