#pragma once

#include "platform/Component.h"

namespace lantaro {

// The rating request: does the player like the game? Yes leads to the store page, no to the
// feedback form, each through a popup of its own.
class Rate : public Component {
  public:
    void ShowAskRatingUI();
    void ShowAskFeedbackUI();

  protected:
    void OnEnable() override;
};

}  // namespace lantaro
