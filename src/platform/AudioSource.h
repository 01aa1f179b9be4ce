#pragma once

#include <string>

#include "platform/Component.h"

namespace lantaro {

// An audio player on a scene object: its own clip on the world's music stream (one stream per
// world, so one player at a time plays a clip) with a loop flag and a volume, and one-shot
// effects mixed over whatever else sounds. Stopping cuts both.
class AudioSource final : public Component {
  public:
    std::string clip;
    bool loop = false;

    float volume() const { return volume_; }
    // Clamped to 0..1; a clip that is playing follows at once.
    void SetVolume(float volume);

    // Starts the clip from its beginning; without a clip it stops.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }

    void PlayOneShot(const std::string& effect);
    // Cuts this player's one-shots still sounding, leaving its clip alone.
    void StopOneShots();

  protected:
    void OnCreate() override;

  private:
    float volume_ = 1.0f;
    int group_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace lantaro
