#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class Toggle;

// The settings popup: the sound, music, tap-to-swap and reduced-motion switches, the language
// popup, the credits and the store page for a rating. Each time it opens its switches show the
// saved settings.
class Settings : public Component {
  public:
    Handle<Toggle> SoundOff;  // the sound switch, its off marker shown while sound is off
    Handle<Toggle> MusicOff;
    Handle<Toggle> TapToSwapOff;
    Handle<Toggle> ReducedMotionOff;

    void SoundToggle(bool on);
    void MusicToggle(bool on);
    void TapToSwapToggle(bool on);
    void ReducedMotionToggle(bool on);
    void LanguageClicked();
    void CreditsClicked();
    void RateUsClicked();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Hide();
    // Shows `saved` on the switch and calls `changed` when the player turns it.
    void Bind(const Handle<Toggle>& toggle, bool saved, void (Settings::*changed)(bool),
              Subscription& subscription);
    // A switch of the game's own settings: kept at the end of the frame, with a click.
    static void Keep();

    Subscription sound_;
    Subscription music_;
    Subscription tapToSwap_;
    Subscription reducedMotion_;
};

}  // namespace lantaro
