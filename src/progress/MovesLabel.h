#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// Shows the moves display in a moves level and the time display in a time level, switched as
// the level is entered and loaded.
class MovesLabel : public Component {
  public:
    Handle<GameObject> limitMoves;
    Handle<GameObject> limitTime;

    void Switch();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription entered_;
    Subscription loaded_;
};

}  // namespace lantaro
