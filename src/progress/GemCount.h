#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class TextLabel;

// The player's gems, kept up to date while enabled.
class GemCount : public Component {
  public:
    Handle<TextLabel> txt;  // its own label when not set

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(int gems);

    Subscription gemsChanged_;
};

}  // namespace lantaro
