#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Stands in for the map while it does not exist: whenever the game is on the map, the open
// level's start popup opens, as a tap on the level's node would open it.
class LevelStartWithoutMap : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription map_;
};

}  // namespace lantaro
