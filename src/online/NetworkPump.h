#pragma once

#include "platform/Component.h"

namespace lantaro {

// Hands the backend's answers to the game once a frame, on the main thread, and begins the
// start-up sign-in check once the saved game has loaded. Lives across scene changes.
class NetworkPump : public Component {
  protected:
    void Update() override;
};

}  // namespace lantaro
