#pragma once

#include <vector>

#include "match/ItemsTypes.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class Item;

// One group of pieces of one colour found by the shape finder, with the lengths of the
// horizontal and vertical runs counted into it.
class Combine {
  public:
    std::vector<Handle<Item>> items;  // in the order added; a joined group may hold one twice
    int vCount = 0;
    int hCount = 0;
    Vec2 latestItemPositionH{-1, -1};
    Vec2 latestItemPositionV{-1, -1};
    ItemsTypes nextType = ItemsTypes::NONE;

    Item* AddingItem() const;
    // Empty again, as a new group, keeping the room its list has grown to.
    void Reset();
    // Adds a piece, counting it into the horizontal run when it lies right of the previous
    // piece, else into the vertical run when it lies below it.
    void SetAddingItem(Item& piece);

  private:
    bool CompareColumns(const Item& piece) const;
    bool CompareRows(const Item& piece) const;
    Item* PreviousItem() const;

    Handle<Item> addingItem;
};

}  // namespace lantaro
