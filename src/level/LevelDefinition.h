#pragma once

#include <array>
#include <vector>

#include "level/LevelTypes.h"
#include "level/SquareTypes.h"

namespace lantaro {

// The values a level file sets, with the values a fresh game starts from. Fields that a file
// does not mention keep what the previous level left, so one definition is reused level after
// level; the level preparation clears the collection goals before each load.
struct LevelDefinition {
    Target target = Target::SCORE;
    int maxCols = 9;
    int maxRows = 9;
    LIMIT limitType = LIMIT::MOVES;
    int limit = 30;
    int colorLimit = 0;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    std::array<int, 2> ingrCountTarget{0, 0};
    std::array<CollectItems, 2> collectItems{CollectItems::None, CollectItems::None};
    std::array<Ingredients, 2> ingrTarget{Ingredients::None, Ingredients::None};
    // Row-major cells, index col + row * maxCols. Empty until the first SIZE line: a fresh game
    // has no cells to write grid rows into.
    std::vector<SquareBlocks> levelSquaresFile;

    const SquareBlocks& Cell(int col, int row) const {
        return levelSquaresFile[col + row * maxCols];
    }

    friend bool operator==(const LevelDefinition&, const LevelDefinition&) = default;
};

// The block goal of a level: one per one-layer block cell, two per two-layer block cell.
int CountBlockGoal(const LevelDefinition& definition);

}  // namespace lantaro
