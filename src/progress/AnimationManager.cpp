#include "progress/AnimationManager.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

bool AnimationManager::WaitsForThePlayer() const {
    return gameObject().name() == "PreFailed";
}

void AnimationManager::OnEnable() {
    if (!WaitsForThePlayer()) {
        StartRoutine(Open());
    }
}

Routine AnimationManager::Open() {
    co_await WaitSeconds(openingSeconds);
    OnFinished();
}

void AnimationManager::GoOnFailed() {
    if (LevelManager* manager = LevelManager::THIS()) {
        const bool moves = manager->limitType == LIMIT::MOVES;
        manager->SetLimit(manager->Limit() +
                          (moves ? manager->ExtraFailedMoves : manager->ExtraFailedSecs));
        manager->SetGameStatus(GameState::Playing);
    }
    OnFinished();
}

void AnimationManager::CloseMenu() {
    if (WaitsForThePlayer()) {
        OnFinished();
    } else {
        gameObject().SetActive(false);
    }
}

void AnimationManager::OnFinished() {
    const std::string& name = gameObject().name();
    LevelManager* manager = LevelManager::THIS();
    if (name == "MenuComplete") {
        GamePlayerPrefsData::Instance().Save();
    }
    if (name == "PrePlay" && manager) {
        manager->SetGameStatus(GameState::WaitForPopup);
    }
    if (name == "PreFailed" && manager && manager->gameStatus() == GameState::PreFailed) {
        // Closed with moves or seconds left (a time bonus landed after the banner), the level
        // goes on rather than waiting in the offer for ever.
        manager->SetGameStatus(manager->Limit() < 1 ? GameState::GameOver : GameState::Playing);
    }
    if (name == "PrePlay" || name == "PreFailed" || name == "NoMoreMatches" ||
        name == "CompleteLabel" || name.find("gratzWord") != std::string::npos) {
        gameObject().SetActive(false);
    }
}

}  // namespace lantaro
