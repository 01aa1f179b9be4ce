#pragma once

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Item;

// Sits on the animated part of a piece; the piece's clips call it when they end.
class ItemAnimEvents : public Component, public Pooled<ItemAnimEvents> {
  public:
    Handle<Item> item;

    void SetAppeared();
    void SetAnimationDestroyingFinished();
};

}  // namespace lantaro
