#pragma once

#include "platform/Component.h"

namespace lantaro {

// The controller on each popup: when the popup is shown it plays its opening and then acts by
// the popup's name. The target preview ("PrePlay") starts building the board and hides; the
// continue offer ("PreFailed") waits for the player's answer.
class AnimationManager : public Component {
  public:
    float openingSeconds = 0.5f;

    // The continue offer accepted: more moves or seconds, and play resumes.
    void GoOnFailed();
    // The popup closed by the player; a continue offer closed without more limit loses.
    void CloseMenu();

  protected:
    void OnEnable() override;

  private:
    Routine Open();
    void OnFinished();
    bool WaitsForThePlayer() const;
};

}  // namespace lantaro
