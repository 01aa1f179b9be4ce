#pragma once

#include "platform/Component.h"

namespace lantaro {

// Takes a picture file dropped on the window (or named by a script) as the player's own, on
// whichever screen it lands.
class PictureDrop : public Component {
  protected:
    void Update() override;
};

}  // namespace lantaro
