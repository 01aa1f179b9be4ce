#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// What a press on the button of the same object does, for buttons whose action belongs to no
// component of their own (close, open a shop). Heard while enabled.
class PressAction : public Component {
  public:
    explicit PressAction(std::function<void()> onPress) : action(std::move(onPress)) {}

    std::function<void()> action;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription pressed_;
};

}  // namespace lantaro
