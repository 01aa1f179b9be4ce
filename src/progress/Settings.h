#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class Toggle;

// The settings popup: the sound and music switches, the language popup, the credits and the
// store page for a rating. Each time it opens its switches show the saved settings.
class Settings : public Component {
  public:
    Handle<Toggle> SoundOff;  // the sound switch, its off marker shown while sound is off
    Handle<Toggle> MusicOff;

    void SoundToggle(bool on);
    void MusicToggle(bool on);
    void LanguageClicked();
    void CreditsClicked();
    void RateUsClicked();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Hide();

    Subscription sound_;
    Subscription music_;
};

}  // namespace lantaro
