#pragma once

#include <functional>

namespace lantaro {

class World;

// The sounds the engine's widgets ask for, set by the game's audio: empty plays nothing.
struct InterfaceSounds {
    static InterfaceSounds& Of(World& world);

    std::function<void()> click;
};

}  // namespace lantaro
