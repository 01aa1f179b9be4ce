/*
 * Writes the first star score into the label whenever it is enabled, if label and manager exist.
 */
#include "level/ScoreTargetCount.h"

#include "level/LevelManager.h"
#include "platform/TextLabel.h"

namespace lantaro {

void ScoreTargetCount::OnEnable() {
    const LevelManager* manager = LevelManager::THIS();
    if (TextLabel* label = txt.get(); label && manager) {
        label->text = std::to_string(manager->star1);
    }
}

}  // namespace lantaro
