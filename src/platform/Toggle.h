#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// An on/off switch on a Button of the same object: each click flips it. The marker of the
// current state is shown and the other hidden (either may be unset).
class Toggle : public Component {
  public:
    Handle<GameObject> onMarker;
    Handle<GameObject> offMarker;
    // Raised with the new state by every change, whether by a click or by SetIsOn.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state and its markers; raises onValueChanged when the state changes and notify
    // is set (a screen showing the saved setting sets it quietly).
    void SetIsOn(bool on, bool notify = true);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowMarkers() const;

    bool isOn_ = true;
    Subscription click_;
};

}  // namespace lantaro
