#pragma once

#include <vector>

#include "platform/Handle.h"

namespace lantaro {

class Item;
class Scene;

// Every piece of the scene (tag "Item"), pieces being destroyed included, in creation order.
// Handles, since effects run over the list destroy and create pieces as they go.
std::vector<Handle<Item>> ItemsOnBoard(const Scene& scene);

}  // namespace lantaro
