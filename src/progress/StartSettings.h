#pragma once

#include "platform/Event.h"

namespace lantaro {

class World;

// The settings a command line turns on for a run (--tap-to-swap, --reduced-motion). They are
// set once the saved data has loaded, so they win over what it holds, and are saved with it as
// the player's own choice.
class StartSettings {
  public:
    static void TurnOn(World& world, bool tapToSwap, bool reducedMotion);

  private:
    Subscription loaded_;
};

}  // namespace lantaro
