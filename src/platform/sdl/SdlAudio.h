#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Audio.h"

namespace lantaro {

class Log;

// Sound through SDL2_mixer. Clips are WAV or OGG bytes from the game's sound source, decoded on
// first use; a clip the source does not know is skipped silently. Music plays on a reserved
// channel of its own (its volume is the channel's), effects on the others. A music clip, long
// to make, is asked of the source on a thread of its own and starts a few frames late rather
// than hold up the frame that asked for it; so the source must be callable from any thread.
class SdlAudio final : public AudioOutput {
  public:
    using Sounds = std::function<std::vector<std::uint8_t>(std::string_view clip)>;

    // The mixer on the default device, or null (with a log line) when there is no device.
    static std::unique_ptr<SdlAudio> Open(Sounds sounds, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayOneShot(const std::string& clip, float volume, int group) override;
    void StopEffects(int group) override;
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void SetMusicVolume(float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    // Starts the music asked for once its clip is made; called once a frame.
    void Update();

  private:
    SdlAudio(Sounds sounds, Log& log) : sounds_(std::move(sounds)), log_(log) {}
    static constexpr int kChannels = 24;
    static constexpr int kMusicChannel = 0;

    struct MusicRequest {
        std::string clip;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Chunk* Decode(const std::string& clip, const std::vector<std::uint8_t>& bytes);
    void StartMusic(Mix_Chunk* chunk, const MusicRequest& request);

    Sounds sounds_;
    Log& log_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, std::future<std::vector<std::uint8_t>>> making_;
    std::optional<MusicRequest> waiting_;  // music asked for whose clip is being made
};

}  // namespace lantaro
