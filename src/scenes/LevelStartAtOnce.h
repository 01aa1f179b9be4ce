#pragma once

#include "platform/Component.h"

namespace lantaro {

// Stands in for the level-start popup while it has no face of its own: when the map opens it
// for the level just chosen, the level starts at once, as the popup's Play would.
class LevelStartAtOnce : public Component {
  protected:
    void Update() override;
};

}  // namespace lantaro
