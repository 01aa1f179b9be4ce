#pragma once

#include "platform/Component.h"

namespace lantaro {

// Sets the application up as the game wants it: 30 frames a second, no vertical sync or
// anti-aliasing, and a screen that never dims while the game runs.
class InitApp : public Component {
  protected:
    void OnCreate() override;
};

}  // namespace lantaro
