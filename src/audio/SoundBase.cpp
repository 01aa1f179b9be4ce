/*
 * Plays short effects over one another on a single player and connects the interface's click to
 * one of them. There is no state for a current sound: each request checks the setting and is then
 * left to the player.
 */
#include "audio/SoundBase.h"

#include "audio/PlayerInstance.h"
#include "platform/ApplicationEvents.h"
#include "platform/AudioSource.h"
#include "platform/InterfaceSounds.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

SoundBase& SoundBase::Instance() {
    return PlayerInstance<SoundBase>::Get("Sound");
}

void SoundBase::OnCreate() {
    PlayerInstance<SoundBase>::Claim(*this, "Initializing Sound Effects.");
    // Looked up at each click, so the hook outlives a second copy destroying itself.
    InterfaceSounds::Of(world()).click = [] {
        SoundBase& sound = SoundBase::Instance();
        sound.PlayOneShot(sound.ButtonClick);
    };
}

void SoundBase::OnEnable() {
    ApplicationEvents& app = ApplicationEvents::Of(world());
    focus_ = app.focusChanged.Subscribe([this](bool focused) {
        // Effects are cut off when focus is lost and not resumed on return, so there is nothing to
        // do when it comes back.
        if (!focused) {
            Source().Stop();
        }
    });
    quit_ = app.quitting.Subscribe([this] { Source().Stop(); });
}

void SoundBase::OnDisable() {
    // The handlers capture this, so they must not stay subscribed once the component is disabled.
    focus_.Reset();
    quit_.Reset();
}

AudioSource& SoundBase::Source() {
    if (!source_) {
        AudioSource* found = gameObject().GetComponent<AudioSource>();
        AudioSource& player = found ? *found : gameObject().AddComponent<AudioSource>();
        source_ = player.HandleOf(&player);
    }
    return *source_;
}

void SoundBase::PlayOneShot(const std::string& audioClip) {
    // The setting is read on each request, so a change takes effect from the next effect on.
    if (GamePlayerPrefsData::Instance().IsSoundActive) {
        Source().PlayOneShot(audioClip);
    }
}

void SoundBase::SetSoundActive(bool soundToggle) {
    GamePlayerPrefsData::Instance().IsSoundActive = soundToggle;
}

}  // namespace lantaro
