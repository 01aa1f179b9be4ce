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
    world.scenes().LoadSceneNow(kGameScene);
    // The game opens on the map, with the open level's start popup while the map does not
    // exist; after the scene is built, as the saved data reads its own open level then.
    GamePlayerPrefsData::Instance().SetOpenLevel(level);
    LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return nullptr;
    }
    manager->SetGameStatus(GameState::Map);
    return manager->levelLoaded ? manager : nullptr;
}

}  // namespace lantaro
