#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/World.h"

namespace lantaro {

namespace {

// Hands each player of a world its own effect group.
struct AudioGroups {
    int next = 1;
};

}  // namespace

void AudioSource::OnCreate() {
    group_ = world().statics().Get<AudioGroups>().next++;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_) {
        world().audio().SetMusicVolume(volume_);
    }
}

void AudioSource::Play() {
    Stop();
    if (clip.empty()) {
        return;
    }
    world().audio().PlayMusic(clip, loop, volume_);
    playing_ = true;
}

void AudioSource::Stop() {
    StopOneShots();
    if (playing_) {
        world().audio().StopMusic();
    }
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (playing_ && !paused_) {
        world().audio().PauseMusic();
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        world().audio().ResumeMusic();
        paused_ = false;
    }
}

void AudioSource::PlayOneShot(const std::string& effect) {
    // Frames run ahead unseen stay silent: their effects would all sound at once.
    if (!effect.empty() && !world().fastForwarding()) {
        world().audio().PlayOneShot(effect, volume_, group_);
    }
}

void AudioSource::StopOneShots() {
    world().audio().StopEffects(group_);
}

}  // namespace lantaro
