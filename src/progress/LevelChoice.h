#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// The economy's answer to a level chosen on the map: unless a popup is open, the level becomes
// the open one and its definition is loaded, ready for the level-start popup that opens when
// the avatar arrives.
class LevelChoice : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription chosen_;
};

}  // namespace lantaro
