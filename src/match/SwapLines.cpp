/*
 * Judges a swap by trying it: MeasureSwap exchanges the two pieces, measures the line through each
 * square and puts the pieces back. Of adds the bonus for special kinds, and Taken decides from the
 * result.
 */
#include "match/SwapLines.h"

#include <utility>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

namespace {

int LineLength(Square& square) {
    return square.LineLengthAround(FindSeparating::NONE, 3);
}

// What a pair of kinds adds to the swap's line count, so specials swap without a line.
int SpecialBonus(ItemsTypes a, ItemsTypes b, int& total) {
    // Two bombs give 2, a bomb and a plain piece 1, two striped pieces 1, and a striped and a
    // plain piece 0.
    int bonus = 0;
    if (a == ItemsTypes::BOMB) {
        bonus += b != ItemsTypes::INGREDIENT ? 1 : 0;
        bonus += b != ItemsTypes::NONE ? 1 : 0;
    } else if (b == ItemsTypes::BOMB) {
        bonus += a == ItemsTypes::INGREDIENT ? 1 : (a != ItemsTypes::NONE ? 2 : 1);
    } else if (a != ItemsTypes::NONE) {
        bonus += b != ItemsTypes::NONE ? 1 : 0;
        if (a == ItemsTypes::INGREDIENT && b == ItemsTypes::INGREDIENT) {
            // `total` is the caller's own sum, so two ingredients wipe out the lines already
            // counted in it.
            total = 0;
            return 0;
        }
    }
    return bonus;
}

}  // namespace

bool SwapLines::Taken(ItemsTypes moving, ItemsTypes other) const {
    const bool ingredient = moving == ItemsTypes::INGREDIENT || other == ItemsTypes::INGREDIENT;
    // With an ingredient a bonus alone is not enough: ingredient and bomb without a line total 1,
    // short of 3.
    return (total > 0 || atOwn > 0) && (!ingredient || atOwn + total >= 3);
}

SwapLines SwapLines::Of(int atTarget, int atOwn, ItemsTypes moving, ItemsTypes other) {
    SwapLines lines{.atTarget = atTarget, .atOwn = atOwn, .total = atTarget + atOwn};
    lines.total += SpecialBonus(moving, other, lines.total);
    return lines;
}

SwapLines MeasureSwap(Square& own, Square& target) {
    const Item& moving = *own.item;
    const Item& other = *target.item;
    std::swap(own.item, target.item);
    const int atTarget = LineLength(target);
    const int atOwn = LineLength(own);
    std::swap(own.item, target.item);
    return SwapLines::Of(atTarget, atOwn, moving.currentType, other.currentType);
}

}  // namespace lantaro
