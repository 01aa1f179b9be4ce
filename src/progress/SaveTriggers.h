#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Loads the saved data when the game starts (granting a first launch its lives and gems) and
// saves it whenever the application is paused, resumed or quits, the moments after which the
// system may end the game without asking.
class SaveTriggers : public Component {
  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription pause_;
    Subscription quit_;
};

}  // namespace lantaro
