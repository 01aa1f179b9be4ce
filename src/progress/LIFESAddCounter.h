#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class TextLabel;

// The lives timer on the map: while lives are below the cap it counts down the regeneration
// period once a second and adds a life when it runs out. The period's start is saved, so time
// with the game closed counts; one expiry adds one life however long that was.
class LIFESAddCounter : public Component {
  public:
    Handle<GameObject> background;  // shown only while the timer runs
    bool isTimerDisplayed = true;
    Handle<TextLabel> text;  // its own label, taken when enabled
    RoutineHandle LifeTimerCor;

    void LifeNotFullEventHandler();
    void UpdateTimerDisplay(float timer);
    void DisableTimerDisplay();
    bool timerRunning() const { return timerRunning_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine LifeTimerUpdate();
    void StartTimer();

    Subscription lifeNotFull_;
    bool timerRunning_ = false;
};

}  // namespace lantaro
