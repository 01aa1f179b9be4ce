/*
 * Forwards the end calls of a piece's clips through the handle, and drops them when it yields no
 * piece.
 */
#include "match/ItemAnimEvents.h"

#include "match/Item.h"

namespace lantaro {

void ItemAnimEvents::SetAppeared() {
    if (Item* piece = item.get()) {
        piece->SetAppeared();
    }
}

void ItemAnimEvents::SetAnimationDestroyingFinished() {
    if (Item* piece = item.get()) {
        piece->SetAnimationDestroyingFinished();
    }
}

}  // namespace lantaro
