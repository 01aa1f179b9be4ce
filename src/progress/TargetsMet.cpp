/*
 * Judges a level's progress from its score and remaining counts, changing nothing in it.
 */
#include "progress/TargetsMet.h"

#include "level/LevelManager.h"

namespace lantaro {

TargetsMet TargetsMetBy(const LevelManager& level) {
    const bool score = LevelManager::Score() >= level.star1;
    bool main = false;
    // A target without a case here leaves main false.
    switch (level.target) {
        case Target::BLOCKS:
            main = level.TargetBlocks() < 1;
            break;
        case Target::INGREDIENT:
        case Target::COLLECT:
            // Both counts must be used up: 0 and 2 is unmet.
            main = level.IngrCountTarget()[0] < 1 && level.IngrCountTarget()[1] < 1;
            break;
        case Target::SCORE:
            main = score;
            break;
    }
    return {main, score};
}

}  // namespace lantaro
