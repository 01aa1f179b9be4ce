#pragma once

#include "platform/Event.h"

namespace lantaro {

class World;

// What the backend tells the game about the application: focus lost or regained, paused or
// resumed by the system, and quitting. One per world.
struct ApplicationEvents {
    static ApplicationEvents& Of(World& world);
    // The application quits: `quitting` is raised (the saved data writes itself then) and the
    // world's preferences stores are saved, as an engine saves its preferences on quitting.
    // Every backend ends a run through this, whether the player or the game asked.
    static void Quit(World& world);

    Event<bool> focusChanged;  // true: focus regained
    Event<bool> pauseChanged;  // true: paused
    Event<> quitting;
};

}  // namespace lantaro
