#pragma once

#include "platform/Component.h"

namespace lantaro {

// On the board container: the end of its appear animation opens the level for play.
class GameFieldAnim : public Component {
  public:
    void EndAnimGamField();
};

}  // namespace lantaro
