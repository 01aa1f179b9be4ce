/*
 * Shows the count of remaining block layers on a label while the component is enabled, following
 * the level manager's change event.
 */
#include "level/BlockCount.h"

#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace lantaro {

void BlockCount::OnEnable() {
    if (!txt) {
        if (auto* own = gameObject().GetComponent<TextLabel>()) {
            txt = own->HandleOf(own);
        }
    }
    // The event reports changes only, so the current count is fetched once here; without a manager
    // the label waits for the first event.
    if (const LevelManager* manager = LevelManager::THIS()) {
        BlockCountChangeHandle(manager->TargetBlocks());
    }
    subscription_ = LevelManager::BlockCountChangeEvent().Subscribe(
        [this](int count) { BlockCountChangeHandle(count); });
}

void BlockCount::OnDisable() {
    subscription_.Reset();
}

void BlockCount::BlockCountChangeHandle(int count) {
    if (TextLabel* label = txt.get()) {
        label->text = std::to_string(count);
    }
}

}  // namespace lantaro
