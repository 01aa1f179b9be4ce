#include "level/LevelDefinition.h"

namespace lantaro {

int CountBlockGoal(const LevelDefinition& definition) {
    int blocks = 0;
    for (const SquareBlocks& cell : definition.levelSquaresFile) {
        if (cell.block == SquareTypes::BLOCK) {
            blocks += 1;
        } else if (cell.block == SquareTypes::DOUBLEBLOCK) {
            blocks += 2;
        }
    }
    return blocks;
}

}  // namespace lantaro
