#pragma once

#include <string>
#include <vector>

namespace lantaro {

// Where the game's sound goes: the SDL mixer on screen, a recorder headless.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const std::string& clip, float volume) = 0;
    virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

// Remembers what was played, for tests and the simulator.
class RecordingAudio final : public AudioOutput {
  public:
    void PlayOneShot(const std::string& clip, float) override { effects.push_back(clip); }
    void PlayMusic(const std::string& clip, bool, float volume) override {
        music = clip;
        musicVolume = volume;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { music.clear(); }

    std::vector<std::string> effects;
    std::string music;
    float musicVolume = 0;
};

}  // namespace lantaro
