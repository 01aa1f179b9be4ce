#pragma once

#include "platform/Component.h"

namespace lantaro {

// The controller on each popup: when the popup is shown it plays its opening and then acts by
// the popup's name. The target preview ("PrePlay") starts building the board and hides.
class AnimationManager : public Component {
  public:
    float openingSeconds = 0.5f;

  protected:
    void OnEnable() override;

  private:
    Routine Open();
    void OnFinished();
};

}  // namespace lantaro
