#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// The level's on-screen pause, for players without a back key: a press opens the pause menu as
// the back key does. It answers only while the level is in play, so it lies dimmed while the
// level starts or ends; an open popup covers it as it covers any button.
class PauseButton : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Subscription pressed_;
};

}  // namespace lantaro
