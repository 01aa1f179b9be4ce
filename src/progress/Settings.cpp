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
    const Handle<Settings> self = HandleOf(this);
    // Both ways: a marker left from an earlier opening could show the opposite of the setting.
    if (Toggle* sound = SoundOff.get()) {
        sound->SetIsOn(saved.IsSoundActive, false);
        sound_ = sound->onValueChanged.Subscribe([self](bool on) {
            if (Settings* settings = self.get()) {
                settings->SoundToggle(on);
            }
        });
    }
    if (Toggle* music = MusicOff.get()) {
        music->SetIsOn(saved.IsMusicActive, false);
        music_ = music->onValueChanged.Subscribe([self](bool on) {
            if (Settings* settings = self.get()) {
                settings->MusicToggle(on);
            }
        });
    }
}

void Settings::OnDisable() {
    sound_.Reset();
    music_.Reset();
}

void Settings::SoundToggle(bool on) {
    SoundBase& sound = SoundBase::Instance();
    sound.SetSoundActive(on);
    GamePlayerPrefsData::Instance().MarkChanged();
    // After the switch, so it is heard only when sound has just come on.
    sound.PlayOneShot(sound.ButtonClick);
}

void Settings::MusicToggle(bool on) {
    MusicBase::Instance().SetMusicActive(on);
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
    saved.IsRated = true;
    saved.MarkChanged();
    ApplicationServices::Of(world()).OpenURL(world(), MenuConfig::Of(world()).RateURL);
}

void Settings::Hide() {
    if (Popup* popup = gameObject().GetComponent<Popup>()) {
        popup->Close();
    }
}

}  // namespace lantaro
