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

// The line pieces around the square in one direction, and what they give birth to.
struct Lines {
    std::vector<Item*> pieces;
    int born = 0;
};

void AddLines(Square& square, Lines& lines) {
    const auto across = square.FindMatchesAround(FindSeparating::HORIZONTAL, 3);
    const auto down = square.FindMatchesAround(FindSeparating::VERTICAL, 3);
    const std::size_t longest = std::max(across.size(), down.size());
    if (!across.empty() && !down.empty()) {
        lines.born += kPackage;
    } else if (longest >= 5) {
        lines.born += kBomb;
    } else if (longest == 4) {
        lines.born += kStriped;
    }
    for (const auto* list : {&across, &down}) {
        for (const Handle<Item>& handle : *list) {
            Item* piece = handle.get();
            if (piece &&
                std::find(lines.pieces.begin(), lines.pieces.end(), piece) == lines.pieces.end()) {
                lines.pieces.push_back(piece);
            }
        }
    }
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

int GoalValue(const LevelManager& manager, const std::vector<Removed>& removed) {
    int value = 0;
    std::vector<const Square*> obstacles;
    for (const auto& [piece, square] : removed) {
        if (!square) {
            continue;
        }
        switch (manager.target) {
            case Target::BLOCKS:
                value += square->type == SquareTypes::BLOCK ? kBlock : 0;
                for (const Square* next : square->GetAllNeghbors()) {
                    if (next->IsHaveDestroybleObstacle() &&
                        std::find(obstacles.begin(), obstacles.end(), next) == obstacles.end()) {
                        obstacles.push_back(next);
                        value += kBlock;
                    }
                }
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

    const std::size_t noted = manager.countedSquares.size();
    std::swap(own.item, target.item);
    Lines lines;
    AddLines(target, lines);
    AddLines(own, lines);
    std::vector<Removed> removed;
    for (const Item* piece : lines.pieces) {
        value += kPiece + (IsSpecial(*piece) ? kSetOff : 0);
        // The two swapped pieces still name their old squares.
        const Square* square = piece == target.item.get() ? &target
                               : piece == own.item.get()  ? &own
                                                          : piece->square.get();
        removed.push_back({.piece = piece, .square = square});
    }
    value += lines.born;
    std::swap(own.item, target.item);
    manager.ForgetCountedSince(noted);
    value += GoalValue(manager, removed);
    return value;
}

}  // namespace lantaro
