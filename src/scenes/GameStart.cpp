#include "scenes/GameStart.h"

#include "level/LevelManager.h"
#include "platform/ApplicationServices.h"
#include "platform/World.h"
#include "scenes/GameReport.h"
#include "scenes/GameScenes.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuReport.h"

namespace lantaro {

namespace {

void Prepare(World& world, int level) {
    RegisterGameScenes(world.scenes(), level);
    ReportGame(world);
    ReportMenus(world);
}

}  // namespace

LevelManager* StartGame(World& world, int level) {
    Prepare(world, level);
    world.scenes().LoadSceneNow(kGameScene);
    LevelManager* manager = LevelManager::THIS();
    return manager && manager->levelLoaded ? manager : nullptr;
}

void StartAtMainMenu(World& world, int level) {
    Prepare(world, level);
    world.scenes().LoadSceneNow(kMainMenuScene);
}

}  // namespace lantaro
