/*
 * Checks every frame for an open level-start popup, hides it and, if the game is still in the Map
 * state, moves it on to PrepareGame.
 */
#include "scenes/LevelStartAtOnce.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

void LevelStartAtOnce::Update() {
    GameObject* popup = CanvasGlobal::Instance().UIMenuPlay.get();
    if (!popup || !popup->activeSelf()) {
        return;
    }
    popup->SetActive(false);
    LevelManager* manager = LevelManager::THIS();
    if (manager && manager->gameStatus() == GameState::Map) {
        manager->SetGameStatus(GameState::PrepareGame);
    }
}

}  // namespace lantaro
