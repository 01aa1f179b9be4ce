#pragma once

#include <functional>
#include <iosfwd>

#include "platform/WindowSettings.h"

namespace lantaro {

class World;

// The SDL2 window runner (see WindowRunner): a resizable, high-density-aware window at 30
// frames per second, or an offscreen one that writes a screenshot and ends.
int RunSdlGame(World& world, const WindowSettings& settings, const std::function<bool()>& start,
               std::ostream& err);

}  // namespace lantaro
