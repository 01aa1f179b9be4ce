/*
 * Builds plain text from a level manager: one summary line, and a picture of the board with a mark
 * and a space per square.
 */
#include "app/BoardText.h"

#include <sstream>

#include "level/LevelManager.h"
#include "level/Square.h"

namespace lantaro {

namespace {

std::string GoalText(const LevelManager& lm) {
    switch (lm.target) {
        case Target::SCORE:
            return "reach " + std::to_string(lm.star1) + " points";
        case Target::BLOCKS:
            return "clear " + std::to_string(lm.TargetBlocks()) + " blocks";
        case Target::INGREDIENT:
            return "bring down " + std::to_string(lm.ingrCountTarget[0] + lm.ingrCountTarget[1]) +
                   " ingredients";
        case Target::COLLECT:
            return "collect " + std::to_string(lm.ingrCountTarget[0] + lm.ingrCountTarget[1]) +
                   " pieces";
    }
    // Reached only by a target value outside the cases above.
    return "unknown goal";
}

char SquareMark(const Square& square) {
    switch (square.type) {
        case SquareTypes::NONE:
            return ' ';
        case SquareTypes::BLOCK:
            return square.block.size() > 1 ? 'B' : 'b';
        case SquareTypes::WIREBLOCK:
            return 'w';
        case SquareTypes::SOLIDBLOCK:
            return 's';
        case SquareTypes::UNDESTROYABLE:
            return 'u';
        case SquareTypes::THRIVING:
            return 't';
        default:
            // Types without a mark of their own look like plain squares.
            return '.';
    }
}

}  // namespace

std::string DescribeLevel(int level, const LevelManager& lm) {
    std::ostringstream text;
    text << "Level " << level << ": " << GoalText(lm) << " in " << lm.Limit()
         << (lm.limitType == LIMIT::TIME ? " seconds" : " moves") << ", " << lm.colorLimit
         << " colours, stars at " << lm.star1 << "/" << lm.star2 << "/" << lm.star3;
    return text.str();
}

std::string BoardText(const LevelManager& lm) {
    std::string text;
    for (int row = 0; row < lm.maxRows; ++row) {
        for (int col = 0; col < lm.maxCols; ++col) {
            const Square* square = lm.GetSquare(col, row);
            // A position without a square shows '?', apart from the ' ' of a square whose type is
            // NONE.
            text += square ? SquareMark(*square) : '?';
            text += ' ';
        }
        // Overwrites the space after the row's last mark, so two plain squares give ". ." and a
        // line break; this relies on the row having at least one column.
        text.back() = '\n';
    }
    return text;
}

}  // namespace lantaro
