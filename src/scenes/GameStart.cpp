#include "scenes/GameStart.h"

#include "level/LevelManager.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"
#include "scenes/GameReport.h"
#include "scenes/GameScenes.h"

namespace lantaro {

LevelManager* StartGame(World& world, int level) {
    RegisterGameScenes(world.scenes());
    ReportGame(world);
    GamePlayerPrefsData::Instance().SetOpenLevel(level);
    world.scenes().LoadSceneNow(kGameScene);
    // Until the map exists the open level is opened at once, as a tap on its node would.
    LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return nullptr;
    }
    manager->SetGameStatus(GameState::PrepareGame);
    return manager->levelLoaded ? manager : nullptr;
}

}  // namespace lantaro
