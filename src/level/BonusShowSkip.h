#pragma once

#include "platform/Component.h"

namespace lantaro {

// The "Tap to skip" hint of the bonus show, shown by the show while it turns moves into
// special pieces and sets them off. A press while it shows runs the show ahead to its closing
// banner (where the show hides the hint): the frames skipped are the ones the show would have
// played, so the score and the board end exactly as if it had been watched.
class BonusShowSkip : public Component {
  public:
    float maxSkipSeconds = 300;  // of game time; a longer show plays on after it

  protected:
    void Update() override;
    // It acts on a press alone.
    bool Idle() const override { return true; }
};

}  // namespace lantaro
