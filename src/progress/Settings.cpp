/*
 * Connects the settings switches to the saved data. Enabling shows each saved value and then
 * subscribes to its switch; a change is applied, marked for saving and answered with a click
 * sound, and disabling drops the subscriptions. Language and credits replace this popup with their
 * own, while rating leaves it open.
 */
#include "progress/Settings.h"

#include "audio/MusicBase.h"
#include "audio/SoundBase.h"
#include "platform/ApplicationServices.h"
#include "platform/GameObject.h"
#include "platform/Popup.h"
#include "platform/Toggle.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"
#include "progress/GamePlayerPrefsData.h"
#include "progress/MenuConfig.h"

namespace lantaro {

void Settings::OnEnable() {
    const GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    Bind(SoundOff, saved.IsSoundActive, &Settings::SoundToggle, sound_);
    Bind(MusicOff, saved.IsMusicActive, &Settings::MusicToggle, music_);
    Bind(TapToSwapOff, saved.IsTapToSwapActive, &Settings::TapToSwapToggle, tapToSwap_);
    Bind(ReducedMotionOff, saved.IsReducedMotionActive, &Settings::ReducedMotionToggle,
         reducedMotion_);
}

// The value is set before subscribing, so showing a saved setting cannot reach the handler and
// count as a change by the player. A missing switch leaves its subscription as it was.
void Settings::Bind(const Handle<Toggle>& toggle, bool saved, void (Settings::*changed)(bool),
                    Subscription& subscription) {
    Toggle* shown = toggle.get();
    if (!shown) {
        return;
    }
    // Both ways: a marker left from an earlier opening could show the opposite of the setting.
    shown->SetIsOn(saved, false);
    // The callback holds a handle instead of this, and does nothing once the component can no
    // longer be reached through it.
    const Handle<Settings> self = HandleOf(this);
    subscription = shown->onValueChanged.Subscribe([self, changed](bool on) {
        if (Settings* settings = self.get()) {
            (settings->*changed)(on);
        }
    });
}

void Settings::OnDisable() {
    sound_.Reset();
    music_.Reset();
    tapToSwap_.Reset();
    reducedMotion_.Reset();
}

void Settings::SoundToggle(bool on) {
    SoundBase& sound = SoundBase::Instance();
    sound.SetSoundActive(on);
    GamePlayerPrefsData::Instance().MarkChanged();
    // After the switch, so it is heard only when sound has just come on.
    sound.PlayOneShot(sound.ButtonClick);
}

void Settings::MusicToggle(bool on) {
    // Sound and music are switched through their players; the two settings below write their saved
    // flag directly.
    MusicBase::Instance().SetMusicActive(on);
    Keep();
}

void Settings::TapToSwapToggle(bool on) {
    GamePlayerPrefsData::Instance().IsTapToSwapActive = on;
    Keep();
}

void Settings::ReducedMotionToggle(bool on) {
    GamePlayerPrefsData::Instance().IsReducedMotionActive = on;
    Keep();
}

void Settings::Keep() {
    GamePlayerPrefsData::Instance().MarkChanged();
    SoundBase& sound = SoundBase::Instance();
    sound.PlayOneShot(sound.ButtonClick);
}

void Settings::LanguageClicked() {
    // As for the credits: the language popup alone, never drawn under the settings.
    CanvasGlobal::Show(CanvasGlobal::Instance().UILanguage);
    Hide();
}

void Settings::CreditsClicked() {
    CanvasGlobal::Show(CanvasGlobal::Instance().UICredits);
    Hide();
}

void Settings::RateUsClicked() {
    GamePlayerPrefsData& saved = GamePlayerPrefsData::Instance();
    // Pressing the button counts as having rated, whatever happens on the page.
    saved.IsRated = true;
    saved.MarkChanged();
    ApplicationServices::Of(world()).OpenURL(world(), MenuConfig::Of(world()).RateURL);
}

void Settings::Hide() {
    // Without a Popup component on the object nothing is closed.
    if (Popup* popup = gameObject().GetComponent<Popup>()) {
        popup->Close();
    }
}

}  // namespace lantaro
