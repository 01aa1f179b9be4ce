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
    int axis;       // 0 along the row, 1 along the column
    bool measured;  // the same swap was measured dragged the other way, from the target
};

constexpr Step kSteps[] = {
    {'R', 1, 0, 0, false}, {'D', 0, 1, 1, false}, {'L', -1, 0, 0, true}, {'U', 0, -1, 1, true}};

bool Swappable(const Square* square) {
    return square && square->item && square->IsSwappable();
}

}  // namespace

std::vector<SwapChoice> AcceptedSwaps(LevelManager& manager) {
    std::vector<SwapChoice> choices;
    // Each swap is measured once, dragged right or down; the drag back from the other square
    // makes the same board, and the walk reaches it later.
    thread_local std::vector<SwapLines> measured[2];
    const auto squares = static_cast<std::size_t>(manager.maxCols * manager.maxRows);
    for (std::vector<SwapLines>& lines : measured) {
        lines.resize(squares);
    }
    const auto at = [&](int col, int row) {
        return static_cast<std::size_t>(col + row * manager.maxCols);
    };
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
                const ItemsTypes moving = own->item->currentType;
                const ItemsTypes other = target->item->currentType;
                std::vector<SwapLines>& kept = measured[step.axis];
                SwapLines lines;
                if (step.measured) {
                    lines = kept[at(col + step.dCol, row + step.dRow)].Reversed(moving, other);
                } else {
                    lines = MeasureSwap(*own, *target);
                    kept[at(col, row)] = lines;
                }
                if (lines.Taken(moving, other)) {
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
