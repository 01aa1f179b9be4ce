#pragma once

#include "platform/Component.h"

namespace lantaro {

// On the package explosion effect; its animation calls these at marked times.
class BombExplosion : public Component {
  public:
    // Shakes the screen through the level controller's camera shake, when it has one.
    void ShakeScreen();
    // Returns the effect to its pool.
    void BombAnimFinished();
};

}  // namespace lantaro
