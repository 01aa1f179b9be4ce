#pragma once

#include "platform/Handle.h"

namespace lantaro {

class Animation;
class ItemAnimEvents;

// The piece's procedural clips behind its triggers "appear", "destroy", "stop", "disAppear" and
// "tip". "appear" and "destroy" report their ends to `events`.
void AddItemClips(Animation& animation, Handle<ItemAnimEvents> events);

}  // namespace lantaro
