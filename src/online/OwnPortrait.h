#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// Shows the player's own picture on its object's sprite (the map's avatar) or interface
// image, following every change.
class OwnPortrait : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show();

    Subscription changed_;
};

}  // namespace lantaro
