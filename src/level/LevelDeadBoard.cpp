#include <algorithm>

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

std::vector<Item*> LevelManager::GetRandomItems(int count) {
    if (count <= 0) {
        return {};
    }
    std::vector<Item*> candidates;
    for (GameObject* object : world().scene().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        if (piece && piece->currentType == ItemsTypes::NONE &&
            piece->nextType == ItemsTypes::NONE && !piece->destroying) {
            candidates.push_back(piece);
        }
    }
    if (candidates.empty()) {
        // Already in the end show, entering it again would start a second one.
        if (GameStatus != GameState::PreWinAnimations) {
            SetGameStatus(GameState::PreWinAnimations);
        }
        return {};
    }
    std::vector<Item*> drawn;
    const std::size_t wanted = std::min(candidates.size(), static_cast<std::size_t>(count));
    while (drawn.size() < wanted) {
        const int pick = world().random().Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[static_cast<std::size_t>(pick)]);
        candidates.erase(candidates.begin() + pick);
    }
    return drawn;
}

}  // namespace lantaro
