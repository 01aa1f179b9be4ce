#include "scenes/LevelRoundTrip.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

void LevelRoundTrip::OnEnable() {
    won_ = LevelManager::OnWin().Subscribe([this] {
        const int next = GamePlayerPrefsData::Instance().OpenLevel() + 1;
        const bool exists =
            world().resources().LoadText("Levels/" + std::to_string(next)).has_value();
        StartRoutine(OpenAfterPause(exists ? next : 1));
    });
    lost_ = LevelManager::OnLose().Subscribe(
        [this] { StartRoutine(OpenAfterPause(GamePlayerPrefsData::Instance().OpenLevel())); });
}

void LevelRoundTrip::Update() {
    const LevelManager* manager = LevelManager::THIS();
    const bool offered = manager && manager->gameStatus() == GameState::PreFailed;
    if (offered && !declining_) {
        StartRoutine(DeclineAfterPause());
    }
    declining_ = offered;
}

void LevelRoundTrip::OnDisable() {
    won_.Reset();
    lost_.Reset();
}

Routine LevelRoundTrip::OpenAfterPause(int level) {
    co_await WaitSeconds(pauseSeconds);
    Open(level);
}

Routine LevelRoundTrip::DeclineAfterPause() {
    co_await WaitSeconds(pauseSeconds);
    GameObject* offer = CanvasGlobal::Instance().UIPreFailed.get();
    if (offer && offer->activeSelf()) {
        offer->GetComponent<AnimationManager>()->CloseMenu();
    }
}

void LevelRoundTrip::Open(int level) {
    LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return;
    }
    for (const auto& popup :
         {CanvasGlobal::Instance().UIMenuComplete, CanvasGlobal::Instance().UIMenuFailed}) {
        if (GameObject* object = popup.get()) {
            object->SetActive(false);
        }
    }
    GamePlayerPrefsData::Instance().SetOpenLevel(level);
    manager->SetGameStatus(GameState::Map);
    manager->SetGameStatus(GameState::PrepareGame);
}

}  // namespace lantaro
