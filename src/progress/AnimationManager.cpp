#include "progress/AnimationManager.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"

namespace lantaro {

void AnimationManager::OnEnable() {
    StartRoutine(Open());
}

Routine AnimationManager::Open() {
    co_await WaitSeconds(openingSeconds);
    OnFinished();
}

void AnimationManager::OnFinished() {
    if (gameObject().name() == "PrePlay") {
        if (LevelManager* manager = LevelManager::THIS()) {
            manager->SetGameStatus(GameState::WaitForPopup);
        }
        gameObject().SetActive(false);
    }
}

}  // namespace lantaro
