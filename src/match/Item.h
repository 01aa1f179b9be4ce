#pragma once

#include "match/ItemsTypes.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Square;

// One playing piece. While it stands on a square, the square's `item` and the piece's `square`
// name each other.
class Item : public Component {
  public:
    Handle<Square> square;
    ItemsTypes currentType = ItemsTypes::NONE;
    int color = -1;  // -1 until chosen; 555 for colour bombs; 1000 + kind for ingredients
};

}  // namespace lantaro
