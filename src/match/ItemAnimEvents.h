#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Item;

// Sits on the animated part of a piece; the piece's clips call it when they end.
class ItemAnimEvents : public Component {
  public:
    Handle<Item> item;

    void SetAppeared();
    void SetAnimationDestroyingFinished();
};

}  // namespace lantaro
