#pragma once

#include "platform/Event.h"

namespace lantaro {

class World;

// What the backend tells the game about the application: focus lost or regained, paused or
// resumed by the system, and quitting. One per world.
struct ApplicationEvents {
    static ApplicationEvents& Of(World& world);

    Event<bool> focusChanged;  // true: focus regained
    Event<bool> pauseChanged;  // true: paused
    Event<> quitting;
};

}  // namespace lantaro
