#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// The level-start popup's part: when it opens, the stars the open level has earned so far.
class MenuPlay : public Component {
  public:
    Handle<GameObject> Star1;
    Handle<GameObject> Star2;
    Handle<GameObject> Star3;

  protected:
    void OnEnable() override;
};

}  // namespace lantaro
