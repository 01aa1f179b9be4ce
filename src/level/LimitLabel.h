#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class Animation;
class TextLabel;

// What the moves and the time labels share: a label that follows the limit while enabled, in
// its normal colour or, near the end, in the alert colour with a warning animation.
class LimitLabel : public Component {
  public:
    Handle<TextLabel> txt;
    Handle<Animation> animComponent;
    Color limitColorNormal = Color::White();
    Color limitColorAlert{1, 0.3f, 0.25f, 1};
    bool alert = false;

    virtual void LimitChangeHandle(int limit) = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;

    void ShowText(std::string text);
    // Back to the normal colour and the idle animation.
    void Calm();
    // The alert colour and the warning animation.
    void Warn();

  private:
    Subscription subscription_;
};

}  // namespace lantaro
