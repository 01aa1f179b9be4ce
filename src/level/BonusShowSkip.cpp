/*
 * Turns a press during the PreWinAnimations state into a fast-forward of the world, bounded by
 * maxSkipSeconds.
 */
#include "level/BonusShowSkip.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void BonusShowSkip::Update() {
    const LevelManager* lm = LevelManager::THIS();
    if (!world().input().GetMouseButtonDown() || !lm ||
        lm->gameStatus() != GameState::PreWinAnimations) {
        return;
    }
    world().FastForward(
        [hint = gameObject().handle()] {
            // Looked up afresh at each check, as the hint or the manager may be gone after some
            // skipped frames.
            const GameObject* shown = hint.get();
            const LevelManager* manager = LevelManager::THIS();
            return !shown || !shown->activeInHierarchy() || !manager ||
                   manager->gameStatus() != GameState::PreWinAnimations;
        },
        maxSkipSeconds);
}

}  // namespace lantaro
