/*
 * Sets the level's status to Playing, or does nothing without a level manager.
 */
#include "level/GameFieldAnim.h"

#include "level/LevelManager.h"

namespace lantaro {

void GameFieldAnim::EndAnimGamField() {
    if (LevelManager* manager = LevelManager::THIS()) {
        manager->SetGameStatus(GameState::Playing);
    }
}

}  // namespace lantaro
