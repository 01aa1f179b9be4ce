/*
 * Switches the reward display between gems and lives. Each method shows its own part and hides the
 * other, so one object can be reused for rewards in any order without resetting it.
 */
#include "progress/RewardIcon.h"

#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace lantaro {

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void RewardIcon::ShowGemReward(int gemCount) {
    SetShown(gemReward, true);
    SetShown(lifeReward, false);
    if (TextLabel* label = gemCountText.get()) {
        label->text = std::to_string(gemCount);
    }
}

void RewardIcon::ShowLifeReward() {
    SetShown(lifeReward, true);
    SetShown(gemReward, false);
}

}  // namespace lantaro
