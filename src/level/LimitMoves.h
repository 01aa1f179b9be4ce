#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class Animation;
class TextLabel;

// The moves left. Turns to the alert colour and warns once when five or fewer remain.
class LimitMoves : public Component {
  public:
    Handle<TextLabel> txt;
    Handle<Animation> animComponent;
    Color limitColorNormal = Color::White();
    Color limitColorAlert{1, 0.3f, 0.25f, 1};
    bool alert = false;

    void LimitChangeHandle(int limit);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription subscription_;
};

}  // namespace lantaro
