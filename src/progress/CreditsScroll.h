#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class ScrollView;

// Rolls the credits on its object's scroll view from top to bottom in scrollDuration seconds
// and starts again from the top, for as long as the credits are shown.
class CreditsScroll : public Component {
  public:
    Handle<ScrollView> scrollRect;
    RoutineHandle enumerator;
    float scrollDuration = 120;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Scroll();
};

}  // namespace lantaro
