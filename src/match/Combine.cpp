/*
 * Collects pieces one at a time into a group and counts how long its horizontal and vertical runs
 * have become. Each later piece is compared with the one added just before it, so pieces must
 * arrive left to right or top to bottom.
 */
#include "match/Combine.h"

#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

namespace {

Vec2 Place(const Item& piece) {
    const Square& s = *piece.square;
    return {static_cast<float>(s.col), static_cast<float>(s.row)};
}

}  // namespace

Item* Combine::AddingItem() const {
    return addingItem.get();
}

void Combine::Reset() {
    items.clear();
    vCount = 0;
    hCount = 0;
    latestItemPositionH = {-1, -1};
    latestItemPositionV = {-1, -1};
    nextType = ItemsTypes::NONE;
    addingItem.Reset();
}

Item* Combine::PreviousItem() const {
    return items.empty() ? nullptr : items.back().get();
}

bool Combine::CompareColumns(const Item& piece) const {
    const Item* previous = PreviousItem();
    return items.empty() || (previous && Place(*previous).x < Place(piece).x);
}

bool Combine::CompareRows(const Item& piece) const {
    const Item* previous = PreviousItem();
    return items.empty() || (previous && Place(*previous).y < Place(piece).y);
}

void Combine::SetAddingItem(Item& piece) {
    addingItem = piece.handle();
    const Vec2 place = Place(piece);
    if (CompareColumns(piece)) {
        // A y of -1 means no piece was counted yet; a step right onto another row starts the run
        // again at 1.
        if (latestItemPositionH.y != place.y && latestItemPositionH.y > -1) {
            hCount = 0;
        }
        ++hCount;
        latestItemPositionH = place;
    } else if (CompareRows(piece)) {
        if (latestItemPositionV.x != place.x && latestItemPositionV.x > -1) {
            vCount = 0;
        }
        ++vCount;
        latestItemPositionV = place;
    }
    // A lone piece counts as 1 by 1 and a row of three as 3 by 1, which the minus one in
    // MergeCombines relies on.
    if (hCount > 0 && vCount == 0) {
        vCount = 1;
    }
    items.push_back(piece.handle());
}

}  // namespace lantaro
