#pragma once

#include <cstdint>

namespace lantaro {

// How a won level's stars are shown on its node: three single stars, or one picture per count.
enum class StarsType : std::int32_t { Separated = 0, Solid = 1 };

// How the avatar travels to a chosen node.
enum class TranslationType : std::int32_t { Teleportation = 0, Walk = 1 };

// The argument of the map's level events: the level number.
struct LevelReachedEventArgs {
    const std::int32_t Number;
};

}  // namespace lantaro
