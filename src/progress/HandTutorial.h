#pragma once

#include "platform/Component.h"

namespace lantaro {

// The hand of the first level's tutorial: it slides from the hinted piece along the swap at
// one unit a second and jumps back to slide again, for as long as it is shown.
class HandTutorial : public Component {
  public:
    float speed = 1;

    void PrepareAnimateHand();

  protected:
    void OnEnable() override;

  private:
    Routine AnimateHand();
};

}  // namespace lantaro
