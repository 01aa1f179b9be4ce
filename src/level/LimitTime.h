#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lantaro {

class Animation;
class TextLabel;

// The seconds left as "mm:ss". In play, ten seconds or fewer show in the alert colour with a
// warning on every change; the alert sound plays at ten.
class LimitTime : public Component {
  public:
    Handle<TextLabel> txt;
    Handle<Animation> animComponent;
    Color limitColorNormal = Color::White();
    Color limitColorAlert{1, 0.3f, 0.25f, 1};
    bool alert = false;
    int minutes = 0;
    int seconds = 0;

    void LimitChangeHandle(int limit);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription subscription_;
};

}  // namespace lantaro
