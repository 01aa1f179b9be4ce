#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

bool Square::FallOut() {
    Item* piece = item.get();
    if (!piece) {
        return false;
    }
    const LevelManager& lm = manager();
    // Holes in the board's shape are skipped, so a column falls through them.
    Square* target = nullptr;
    for (int r = row + 1; r < lm.maxRows && !target; ++r) {
        Square* below = lm.GetSquare(col, r);
        if (below && !below->IsNone()) {
            target = below;
        }
    }
    // A piece rests on a solid obstacle; the kind of the square it leaves plays no part.
    if (!target || !target->CanGoInto() || target->item) {
        return false;
    }
    piece->CheckNeedToFall(*target);
    return true;
}

}  // namespace lantaro
