/*
 * Listens for level choices on the map while enabled, and passes the chosen number to the saved
 * data and then to the level manager.
 */
#include "progress/LevelChoice.h"

#include "level/LevelManager.h"
#include "map/LevelsMap.h"
#include "platform/PopupStack.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void LevelChoice::OnEnable() {
    chosen_ = LevelsMap::LevelSelected().Subscribe([this](LevelsMap*, LevelReachedEventArgs args) {
        if (PopupStack::Of(world()).Topmost()) {
            return;
        }
        // LoadLevel is given no number, so the open level is set before it.
        GamePlayerPrefsData::Instance().SetOpenLevel(args.Number);
        if (LevelManager* controller = LevelManager::THIS()) {
            controller->LoadLevel();
        }
    });
}

void LevelChoice::OnDisable() {
    chosen_.Reset();
}

}  // namespace lantaro
