#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lantaro {

// Where the game's sound goes: the SDL mixer on screen, a recorder headless. There is one music
// stream; effects mix over it on channels, tagged with the group of the player that started them
// so that one player can cut its own.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const std::string& clip, float volume, int group) = 0;
    virtual void StopEffects(int group) = 0;
    virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
};

// Remembers what was played, for tests and the simulator.
class RecordingAudio final : public AudioOutput {
  public:
    void PlayOneShot(const std::string& clip, float, int group) override {
        effects.push_back(clip);
        sounding.emplace_back(group, clip);
    }
    void StopEffects(int group) override {
        std::erase_if(sounding, [group](const auto& effect) { return effect.first == group; });
    }
    void PlayMusic(const std::string& clip, bool loop, float volume) override {
        music = clip;
        musicLoop = loop;
        musicVolume = volume;
        musicPaused = false;
        ++musicStarts;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PauseMusic() override { musicPaused = true; }
    void ResumeMusic() override { musicPaused = false; }
    void StopMusic() override { music.clear(); }

    std::vector<std::string> effects;                   // every effect ever played
    std::vector<std::pair<int, std::string>> sounding;  // effects not cut since (group, clip)
    std::string music;                                  // empty when stopped
    bool musicLoop = false;
    bool musicPaused = false;
    float musicVolume = 0;
    int musicStarts = 0;
};

}  // namespace lantaro
