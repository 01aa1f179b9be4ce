/*
 * Turns the end of a level into a timed return to the map. The win and lose events each start a
 * routine that waits and then calls ReturnToMap, while Update watches the game status and has the
 * continue offer closed after the same pause.
 */
#include "scenes/LevelRoundTrip.h"

#include "level/LevelManager.h"
#include "map/LevelsMap.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/AnimationManager.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

void LevelRoundTrip::OnEnable() {
    won_ = LevelManager::OnWin().Subscribe([this] {
        // The stars are read when the win is announced, not after the pause, and travel with the
        // routine as its argument.
        const LevelManager* manager = LevelManager::THIS();
        StartRoutine(ReturnAfterPause(manager ? manager->stars : 0));
    });
    lost_ = LevelManager::OnLose().Subscribe([this] { StartRoutine(ReturnAfterPause(0)); });
}

void LevelRoundTrip::Update() {
    const LevelManager* manager = LevelManager::THIS();
    const bool offered = manager && manager->gameStatus() == GameState::PreFailed;
    // declining_ remembers whether the previous frame was already PreFailed, so one stay in that
    // state starts one routine and leaving it rearms the check.
    if (offered && !declining_) {
        StartRoutine(DeclineAfterPause());
    }
    declining_ = offered;
}

void LevelRoundTrip::OnDisable() {
    won_.Reset();
    lost_.Reset();
}

Routine LevelRoundTrip::ReturnAfterPause(int stars) {
    co_await WaitSeconds(pauseSeconds);
    ReturnToMap(stars);
}

Routine LevelRoundTrip::DeclineAfterPause() {
    co_await WaitSeconds(pauseSeconds);
    GameObject* offer = CanvasGlobal::Instance().UIPreFailed.get();
    // The offer may have been closed during the pause, so it is checked again before CloseMenu.
    if (offer && offer->activeSelf()) {
        offer->GetComponent<AnimationManager>()->CloseMenu();
    }
}

void LevelRoundTrip::ReturnToMap(int stars) {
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
    manager->SetGameStatus(GameState::Map);
    // A loss passes 0 stars and so goes back to the map without unlocking a level or moving the
    // avatar.
    if (LevelsMap* map = LevelsMap::_instance(); map && stars > 0) {
        map->Run(map->UnlockNextLevel(stars));
    }
}

}  // namespace lantaro
