#include "progress/MovesLabel.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"

namespace lantaro {

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) {
        o->SetActive(shown);
    }
}

}  // namespace

void MovesLabel::OnEnable() {
    entered_ = LevelManager::OnEnterGame().Subscribe([this] { Switch(); });
    loaded_ = LevelManager::OnLevelLoaded().Subscribe([this] { Switch(); });
}

void MovesLabel::OnDisable() {
    entered_.Reset();
    loaded_.Reset();
    // Both listen while the next level is read, so the one shown then has its number.
    Show(limitMoves, true);
    Show(limitTime, true);
}

void MovesLabel::Switch() {
    const LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return;
    }
    const bool moves = manager->limitType == LIMIT::MOVES;
    Show(limitMoves, moves);
    Show(limitTime, !moves);
}

}  // namespace lantaro
