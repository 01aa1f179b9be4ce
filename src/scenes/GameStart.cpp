#include "scenes/GameStart.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapLevel.h"
#include "platform/World.h"
#include "progress/AdvertConfig.h"
#include "progress/CanvasGlobal.h"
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
    // The level's start popup over the map, as a tap on its node would open it; after the scene
    // is built and the map has read the saved progress, which would choose its own level.
    LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return nullptr;
    }
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    LevelsMap* map = LevelsMap::_instance();
    if (map) {
        // Past the map's first showing of its areas, which comes before any level is played.
        if (const MapLevel* node = map->GetLevel(level); node && node->map) {
            saved.SetHighestMapRevealed(std::max(saved.HighestMapRevealed(), node->map->mapNumber));
        }
        manager->SetGameStatus(GameState::Map);
        map->LoadAllMapCachedDataNow();
    }
    saved.SetOpenLevel(level);
    if (map && map->GetLevel(level)) {
        map->TeleportToLevelInternal(level, true);
        map->SetCameraToCharacter();
    }
    manager->LoadLevel();
    if (!manager->levelLoaded) {
        return nullptr;
    }
    CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuPlay);
    return manager;
}

void StartAtMainMenu(World& world) {
    Prepare(world);
    world.scenes().LoadSceneNow(kMainMenuScene);
}

}  // namespace lantaro
