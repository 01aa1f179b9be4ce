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
    const std::string& name = gameObject().name();
    if (name.find("gratzWord") != std::string::npos || name == "NoMoreMatches" ||
        name == "CompleteLabel") {
        gameObject().SetActive(false);
        return;
    }
    if (name == "PrePlay") {
        if (LevelManager* manager = LevelManager::THIS()) {
            manager->SetGameStatus(GameState::WaitForPopup);
        }
        gameObject().SetActive(false);
    }
}

}  // namespace lantaro
