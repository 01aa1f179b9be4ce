/*
 * While enabled, answers each change to the map state by loading the open level's data and then
 * showing the level-start popup; without a LevelManager it does nothing.
 */
#include "scenes/LevelStartWithoutMap.h"

#include "level/LevelManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void LevelStartWithoutMap::OnEnable() {
    map_ = LevelManager::OnMapState().Subscribe([] {
        if (LevelManager* manager = LevelManager::THIS()) {
            // The popup shows the level's goal and star scores.
            manager->LoadDataFromLocal(GamePlayerPrefsData::Instance().OpenLevel());
            CanvasGlobal::Show(CanvasGlobal::Instance().UIMenuPlay);
        }
    });
}

void LevelStartWithoutMap::OnDisable() {
    map_.Reset();
}

}  // namespace lantaro
