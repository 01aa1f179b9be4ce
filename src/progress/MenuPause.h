#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class Toggle;

// The pause menu's part: its switches show the sound and music settings each time it opens,
// whatever changed them since.
class MenuPause : public Component {
  public:
    Handle<Toggle> SoundToggle;
    Handle<Toggle> MusicToggle;

  protected:
    void OnEnable() override;
};

}  // namespace lantaro
