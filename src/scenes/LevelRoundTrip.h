#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Brings a player back to the map while the popups around a level do not exist yet: a won
// level returns to the map, which opens the next level and walks the avatar there; a lost one
// returns to the map; the continue offer is declined after a moment.
class LevelRoundTrip : public Component {
  public:
    float pauseSeconds = 2.5f;  // how long the end of a level stays on screen

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Routine ReturnAfterPause(int stars);
    Routine DeclineAfterPause();
    void ReturnToMap(int stars);

    Subscription won_;
    Subscription lost_;
    bool declining_ = false;
};

}  // namespace lantaro
