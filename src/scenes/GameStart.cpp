#include "scenes/GameStart.h"

#include "level/LevelManager.h"
#include "platform/World.h"
#include "progress/AdvertConfig.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameReport.h"
#include "scenes/GameScenes.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuReport.h"

namespace lantaro {

namespace {

void Prepare(World& world) {
    RegisterGameScenes(world.scenes());
    LoadAdvertConfig(world);
    ReportGame(world);
    ReportMenus(world);
}

}  // namespace

LevelManager* StartGame(World& world, int level) {
    Prepare(world);
    world.scenes().LoadSceneNow(kGameScene);
    if (level == 0) {
        return LevelManager::THIS();  // on the map, which opens the saved level itself
    }
    // Straight into the level, as a tap on its node would; after the scene is built, as the
    // saved data reads its own open level then.
    GamePlayerPrefsData::Instance().SetOpenLevel(level);
    LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return nullptr;
    }
    manager->SetGameStatus(GameState::PrepareGame);
    return manager->levelLoaded ? manager : nullptr;
}

void StartAtMainMenu(World& world) {
    Prepare(world);
    world.scenes().LoadSceneNow(kMainMenuScene);
}

}  // namespace lantaro
