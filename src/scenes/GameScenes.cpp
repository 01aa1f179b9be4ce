#include "scenes/GameScenes.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/MenuConfig.h"
#include "scenes/GameScene.h"
#include "scenes/LevelRoundTrip.h"
#include "scenes/MainMenuScene.h"

namespace lantaro {

void RegisterGameScenes(SceneManager& scenes, int level) {
    scenes.Register(std::string(kMainMenuScene), [](World& world) { BuildMainMenuScene(world); });
    scenes.Register(std::string(kGameScene), [level](World& world) {
        LevelManager& manager = BuildGameScene(world);
        manager.ShowRateEvery = MenuConfig::Of(world).ShowRateEvery;
        world.scene().CreateObject("LevelRoundTrip").AddComponent<LevelRoundTrip>();
        // Until the map exists the level opens at once, as a tap on its node would.
        GamePlayerPrefsData::Instance().SetOpenLevel(level);
        manager.SetGameStatus(GameState::PrepareGame);
    });
}

}  // namespace lantaro
