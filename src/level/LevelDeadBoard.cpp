#include "audio/SoundBase.h"
#include "level/LevelManager.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void LevelManager::NoMatches() {
    StartRoutine(NoMatchesCor());
}

Routine LevelManager::NoMatchesCor() {
    if (GameStatus != GameState::Playing) {
        co_return;
    }
    SoundBase::Instance().PlayOneShot(SoundBase::Instance().BannerNoMoreMatches);
    if (GameObject* canvas = levelCanvas.get()) {
        if (GameObject* banner = canvas->Find("NoMoreMatches")) {
            banner->SetActive(true);
        }
    }
    SetGameStatus(GameState::RegenLevel);
    co_await WaitSeconds(1);
    ReGenLevel();
}

}  // namespace lantaro
