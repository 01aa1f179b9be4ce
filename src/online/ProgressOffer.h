#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;

// Asks the player which progress to keep when the backend's copy of their account differs from
// this device's: opens `popup` when the copy has come (or is still waiting when the scene
// starts), and passes the choice on.
class ProgressOffer : public Component {
  public:
    Handle<GameObject> popup;

    void TakeOnlineProgress();
    void KeepDeviceProgress();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Open();
    void Close();

    Subscription offered_;
};

}  // namespace lantaro
