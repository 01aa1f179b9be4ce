#include "sim/GreedyValue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "sim/SwapChoices.h"

namespace lantaro {

namespace {

// Weights in points, near what each thing scores or is worth towards a goal.
constexpr int kPiece = 10;
constexpr int kStriped = 60;
constexpr int kPackage = 90;
constexpr int kBomb = 150;
constexpr int kSetOff = 60;
constexpr int kBlock = 150;
constexpr int kCollected = 60;
constexpr int kIngredientDown = 100;

bool IsSpecial(const Item& piece) {
    return piece.currentType != ItemsTypes::NONE && piece.currentType != ItemsTypes::INGREDIENT;
}

// Appends the line's pieces not yet in `pieces`; returns the line's length.
std::size_t TakeLine(const std::vector<Handle<Item>>* line, std::vector<Item*>& pieces) {
    if (!line) {
        return 0;
    }
    for (const Handle<Item>& handle : *line) {
        Item* piece = handle.get();
        if (piece && std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) {
            pieces.push_back(piece);
        }
    }
    return line->size();
}

// Adds the line pieces around the square to `pieces`; returns what those lines give birth to.
int AddLines(Square& square, std::vector<Item*>& pieces) {
    // The finder's line lives in its buffer until its next search, so each is taken at once.
    const std::size_t across =
        TakeLine(square.FindLineAround(FindSeparating::HORIZONTAL, 3), pieces);
    const std::size_t down = TakeLine(square.FindLineAround(FindSeparating::VERTICAL, 3), pieces);
    const std::size_t longest = std::max(across, down);
    if (across > 0 && down > 0) {
        return kPackage;
    }
    if (longest >= 5) {
        return kBomb;
    }
    return longest == 4 ? kStriped : 0;
}

bool IngredientAbove(const LevelManager& manager, const Square& square) {
    for (int row = 0; row < square.row; ++row) {
        const Square* above = manager.GetSquare(square.col, row);
        const Item* piece = above ? above->item.get() : nullptr;
        if (piece && piece->currentType == ItemsTypes::INGREDIENT) {
            return true;
        }
    }
    return false;
}

// A removed piece and the square it stands on once the swap is made.
struct Removed {
    const Item* piece;
    const Square* square;
};

int GoalValue(const LevelManager& manager, const std::vector<Removed>& removed,
              std::vector<const Square*>& obstacles) {
    int value = 0;
    obstacles.clear();
    for (const auto& [piece, square] : removed) {
        if (!square) {
            continue;
        }
        switch (manager.target) {
            case Target::BLOCKS:
                value += square->type == SquareTypes::BLOCK ? kBlock : 0;
                square->ForEachNeighbor([&](const Square& next) {
                    if (next.IsHaveDestroybleObstacle() &&
                        std::find(obstacles.begin(), obstacles.end(), &next) == obstacles.end()) {
                        obstacles.push_back(&next);
                        value += kBlock;
                    }
                });
                break;
            case Target::COLLECT:
                for (std::size_t i = 0; i < 2; ++i) {
                    if (manager.IngrCountTarget()[i] > 0 &&
                        piece->currentType == ItemsTypes::NONE &&
                        piece->color + 1 == static_cast<int>(manager.collectItems[i])) {
                        value += kCollected;
                    }
                }
                break;
            case Target::INGREDIENT:
                value += IngredientAbove(manager, *square) ? kIngredientDown : 0;
                break;
            case Target::SCORE:
                break;
        }
    }
    return value;
}

// Kept between measures: a greedy move measures every accepted swap on the board.
struct Scratch {
    std::vector<Item*> pieces;
    std::vector<Removed> removed;
    std::vector<const Square*> obstacles;
};

}  // namespace

int GreedyValue(LevelManager& manager, const SwapChoice& choice) {
    Square& own = *choice.own;
    Square& target = *choice.target;
    int value = 0;
    for (const Square* square : {&own, &target}) {
        value += IsSpecial(*square->item) ? kSetOff : 0;
    }
    const bool ingredientDown =
        target.row > own.row && own.item->currentType == ItemsTypes::INGREDIENT;
    value += ingredientDown && manager.target == Target::INGREDIENT ? kIngredientDown : 0;

    std::swap(own.item, target.item);
    thread_local Scratch scratch;
    std::vector<Item*>& pieces = scratch.pieces;
    pieces.clear();
    value += AddLines(target, pieces);
    value += AddLines(own, pieces);
    std::vector<Removed>& removed = scratch.removed;
    removed.clear();
    for (const Item* piece : pieces) {
        value += kPiece + (IsSpecial(*piece) ? kSetOff : 0);
        // The two swapped pieces still name their old squares.
        const Square* square = piece == target.item.get() ? &target
                               : piece == own.item.get()  ? &own
                                                          : piece->square.get();
        removed.push_back({.piece = piece, .square = square});
    }
    std::swap(own.item, target.item);
    value += GoalValue(manager, removed, scratch.obstacles);
    return value;
}

}  // namespace lantaro
