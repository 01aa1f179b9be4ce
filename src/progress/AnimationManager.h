#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace lantaro {

// The controller on each popup: when the popup is shown it plays its opening and then acts by
// the popup's name. The target preview ("PrePlay") starts building the board and hides; the
// continue offer ("PreFailed") waits for the player's answer.
class AnimationManager : public Component {
  public:
    float openingSeconds = 0.5f;

    // The continue offer accepted: more moves or seconds, and play resumes.
    void GoOnFailed();
    // The popup closed by the player (with its closing, on a Popup); a continue offer closed
    // without more limit loses; the pause menu closed goes back to play.
    void CloseMenu();
    // The pause menu's exit: the level is lost, and the menu closes.
    void BackToMap();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Open();
    void OnFinished();
    bool WaitsForThePlayer() const;

    Subscription opened_;
    Subscription back_;
};

}  // namespace lantaro
