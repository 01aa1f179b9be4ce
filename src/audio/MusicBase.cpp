/*
 * Keeps one background track going on one player. Play and Stop decide what should sound and start
 * a routine when a fade is asked for; fade_ holds that routine, so a later request can cancel it
 * before touching the player. Stop leaves musicPlaying set, which lets the settings switch bring
 * the same track back.
 */
#include "audio/MusicBase.h"

#include "audio/PlayerInstance.h"
#include "platform/ApplicationEvents.h"
#include "platform/AudioSource.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

MusicBase& MusicBase::Instance() {
    return PlayerInstance<MusicBase>::Get("Music");
}

void MusicBase::OnCreate() {
    if (PlayerInstance<MusicBase>::Claim(*this, "Initializing Music.")) {
        StartRoutine(ReadDefaultVolume());
    }
}

void MusicBase::OnEnable() {
    ApplicationEvents& app = ApplicationEvents::Of(world());
    focus_ = app.focusChanged.Subscribe([this](bool focused) { focused ? Resume() : Pause(); });
    pause_ = app.pauseChanged.Subscribe([this](bool paused) { paused ? Pause() : Resume(); });
    quit_ = app.quitting.Subscribe([this] { Source().Stop(); });
}

void MusicBase::OnDisable() {
    focus_.Reset();
    pause_.Reset();
    quit_.Reset();
}

AudioSource& MusicBase::Source() {
    if (!source_) {
        AudioSource* found = gameObject().GetComponent<AudioSource>();
        AudioSource& player = found ? *found : gameObject().AddComponent<AudioSource>();
        source_ = player.HandleOf(&player);
    }
    return *source_;
}

void MusicBase::CancelFade() {
    // A cancelled fade leaves the volume somewhere between full and zero, so it is put back here;
    // without a fade the volume is untouched.
    if (fade_.IsRunning()) {
        fade_.Stop();
        Source().SetVolume(defaultVolume);
    }
}

Routine MusicBase::ReadDefaultVolume() {
    // Waits instead of calling Source(), which would add a player of its own and so give that
    // one's volume.
    while (!gameObject().GetComponent<AudioSource>()) {
        co_await NextFrame{};
    }
    defaultVolume = Source().volume();
}

void MusicBase::Play(const std::string& clip, bool isLoop, float crossFadeTime) {
    if (clip.empty()) {
        return;
    }
    if (GamePlayerPrefsData::Instance().IsMusicActive) {
        AudioSource& source = Source();
        // A clip that is fading out does not count as sounding, so asking for it again cancels the
        // fade and starts it anew.
        const bool sounding = source.isPlaying() && source.clip == clip && !fade_.IsRunning();
        if (!sounding) {
            CancelFade();
            // musicPlaying still names the previous track here; empty means there is nothing to
            // fade out.
            if (crossFadeTime == 0 || musicPlaying.empty()) {
                PlayAtOnce(clip, isLoop);
            } else {
                fade_ = StartRoutine(ChangeOver(clip, isLoop, crossFadeTime));
            }
        }
    }
    musicPlaying = clip;
    isMusicPlayingLoop = isLoop;
}

void MusicBase::PlayAtOnce(const std::string& clip, bool loop) {
    AudioSource& source = Source();
    source.Stop();
    source.loop = loop;
    source.clip = clip;
    source.Play();
}

// Takes the clip by value because the routine runs on over later frames, when the caller's string
// may be gone.
Routine MusicBase::ChangeOver(std::string clip, bool loop, float crossFadeTime) {
    if (!musicPlaying.empty()) {
        co_await Fadout(crossFadeTime);
    }
    AudioSource& source = Source();
    source.loop = loop;
    source.clip = clip;
    source.Play();
}

Routine MusicBase::Fadout(float seconds) {
    AudioSource& source = Source();
    const float start = defaultVolume;
    float t = 0;
    while (source.volume() > 0) {
        // Linear from defaultVolume: with 0.5 over 2 seconds, one second in gives 0.25. Play and
        // Stop handle a time of 0 themselves, so it does not reach this division.
        source.SetVolume(start - start / seconds * t);
        t += world().clock().deltaTime();
        co_await NextFrame{};
    }
    source.Stop();
    source.SetVolume(defaultVolume);
}

void MusicBase::Stop(float fadout) {
    if (musicPlaying.empty()) {
        return;
    }
    CancelFade();
    if (fadout != 0) {
        fade_ = StartRoutine(Fadout(fadout));
        return;
    }
    AudioSource& source = Source();
    source.Stop();
    source.clip.clear();
}

void MusicBase::Pause() {
    Source().Pause();
}

void MusicBase::Resume() {
    if (musicPlaying.empty()) {
        return;
    }
    AudioSource& source = Source();
    if (!source.isPlaying()) {
        source.UnPause();
    }
    if (!source.isPlaying()) {
        source.Play();
    }
}

void MusicBase::SetMusicActive(bool musicToggle) {
    // Written first, because Play reads the setting.
    GamePlayerPrefsData::Instance().IsMusicActive = musicToggle;
    if (musicToggle) {
        Play(musicPlaying, isMusicPlayingLoop, 0);
    } else {
        Stop(0);
    }
}

}  // namespace lantaro
