#pragma once

#include "platform/Component.h"

namespace lantaro {

// Asks a player who does not like the game what is wrong, through the feedback form.
class RateAskFeedback : public Component {
  public:
    void ButtonGiveFeedbackClicked();
    void CloseUI();
};

}  // namespace lantaro
