#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace lantaro {

class TextLabel;

// The result number of the level-complete popup: counts up from 0 to the level's score every
// 0.01 s when shown.
class ScoreResultDisplay : public Component {
  public:
    int currentScore = 0;
    int targetScore = 0;
    int increment = 0;

    const TextLabel* label() const { return txt.get(); }

  protected:
    void OnEnable() override;

  private:
    Routine CountUp();
    void Show();

    Handle<TextLabel> txt;
};

}  // namespace lantaro
