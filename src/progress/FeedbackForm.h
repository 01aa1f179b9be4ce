#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

// The form a player tells the developers what is wrong with: each of its buttons sends one
// message, which waits in the feedback outbox for the online layer. The form of the scene
// that has one is reached through Instance.
class FeedbackForm : public Component {
  public:
    static Handle<FeedbackForm>& Instance();

    void Show();
    // Writes the message with the device's date and the player's highest level, then closes.
    void Send(const std::string& message);

  protected:
    void OnCreate() override;
};

}  // namespace lantaro
