/*
 * Keeps the pause button usable just while the level is being played. The state is polled on every
 * Update(), so no status change has to notify the button.
 */
#include "level/PauseButton.h"

#include "level/LevelManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

namespace lantaro {

namespace {

bool InPlay() {
    const LevelManager* manager = LevelManager::THIS();
    return manager && manager->gameStatus() == GameState::Playing;
}

}  // namespace

void PauseButton::OnEnable() {
    Button* button = gameObject().GetComponent<Button>();
    if (!button) {
        return;
    }
    button->interactable = InPlay();
    pressed_ = button->onClick.Subscribe([] {
        // The manager is looked up at the press, not captured, so the callback never holds an
        // outdated pointer.
        if (LevelManager* manager = LevelManager::THIS()) {
            manager->ShowPauseMenu();
        }
    });
}

void PauseButton::OnDisable() {
    pressed_.Reset();
}

void PauseButton::Update() {
    if (Button* button = gameObject().GetComponent<Button>()) {
        button->interactable = InPlay();
    }
}

}  // namespace lantaro
