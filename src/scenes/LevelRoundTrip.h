#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Keeps a player in play while the map and the popups around a level do not exist yet: a won
// level goes on to the next level (or starts again after the last one), a lost one starts
// again, and the continue offer is declined after a moment.
class LevelRoundTrip : public Component {
  public:
    float pauseSeconds = 2.5f;  // how long the end of a level stays on screen

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Routine OpenAfterPause(int level);
    Routine DeclineAfterPause();
    void Open(int level);

    Subscription won_;
    Subscription lost_;
    bool declining_ = false;
};

}  // namespace lantaro
