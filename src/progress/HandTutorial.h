#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class TutorialManager;

// The hand of the first level's tutorial: it slides from the hinted piece along the swap at
// one unit a second and jumps back to slide again, for as long as it is shown.
class HandTutorial : public Component {
  public:
    Handle<TutorialManager> tutorialManager;
    float speed = 1;

    void PrepareAnimateHand();

  protected:
    void OnEnable() override;

  private:
    Routine AnimateHand();
};

}  // namespace lantaro
