/*
 * Adds up the block layers of the level's cells; an empty cell list gives zero.
 */
#include "level/LevelDefinition.h"

#include "level/SquareRules.h"

namespace lantaro {

int CountBlockGoal(const LevelDefinition& definition) {
    int blocks = 0;
    for (const SquareBlocks& cell : definition.levelSquaresFile) {
        blocks += BlockLayersOf(cell);
    }
    return blocks;
}

}  // namespace lantaro
