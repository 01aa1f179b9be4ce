#include "sim/SwapChoices.h"

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/SwapLines.h"

namespace lantaro {

namespace {

struct Step {
    char dir;
    int dCol, dRow;
};

constexpr Step kSteps[] = {{'R', 1, 0}, {'D', 0, 1}, {'L', -1, 0}, {'U', 0, -1}};

bool Swappable(const Square* square) {
    return square && square->item && square->IsSwappable();
}

}  // namespace

std::vector<SwapChoice> AcceptedSwaps(LevelManager& manager) {
    std::vector<SwapChoice> choices;
    // Measuring only reads the board, but the line finder notes what it saw; that note is
    // put back so nothing is left of the look.
    const std::size_t noted = manager.countedSquares.size();
    for (int row = 0; row < manager.maxRows; ++row) {
        for (int col = 0; col < manager.maxCols; ++col) {
            Square* own = manager.GetSquare(col, row);
            if (!Swappable(own)) {
                continue;
            }
            for (const Step& step : kSteps) {
                Square* target = manager.GetSquare(col + step.dCol, row + step.dRow);
                if (!Swappable(target)) {
                    continue;
                }
                const SwapLines lines = MeasureSwap(*own, *target);
                manager.ForgetCountedSince(noted);
                if (lines.Taken(own->item->currentType, target->item->currentType)) {
                    choices.push_back({.move = {.col = col, .row = row, .dir = step.dir},
                                       .own = own,
                                       .target = target});
                }
            }
        }
    }
    return choices;
}

}  // namespace lantaro
