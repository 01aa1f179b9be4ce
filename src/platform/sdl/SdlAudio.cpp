#include "platform/sdl/SdlAudio.h"

#include <cmath>

#include "platform/Log.h"

namespace lantaro {

namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(Sounds sounds, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                    "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // the music's: effects never take it
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(sounds), log));
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    auto found = chunks_.find(clip);
    if (found == chunks_.end()) {
        // The mixer decodes the bytes into a chunk of its own, so they need not outlive it.
        const std::vector<std::uint8_t> bytes =
            sounds_ ? sounds_(clip) : std::vector<std::uint8_t>{};
        Mix_Chunk* chunk =
            bytes.empty()
                ? nullptr
                : Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                                 1);
        if (!bytes.empty() && !chunk) {
            log_.Warning("Audio: cannot decode the clip " + clip + " (" + Mix_GetError() + ")");
        }
        found = chunks_.emplace(clip, chunk).first;
    }
    return found->second;
}

void SdlAudio::PlayOneShot(const std::string& clip, float volume, int group) {
    if (Mix_Chunk* chunk = Chunk(clip)) {
        Mix_VolumeChunk(chunk, MixVolume(volume));
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) {
            Mix_GroupChannel(channel, group);
        }
    }
}

void SdlAudio::StopEffects(int group) {
    Mix_HaltGroup(group);
}

void SdlAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
    StopMusic();
    if (Mix_Chunk* chunk = Chunk(clip)) {
        Mix_Volume(kMusicChannel, MixVolume(volume));
        Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
    }
}

void SdlAudio::SetMusicVolume(float volume) {
    Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudio::PauseMusic() {
    Mix_Pause(kMusicChannel);
}

void SdlAudio::ResumeMusic() {
    Mix_Resume(kMusicChannel);
}

void SdlAudio::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
}

}  // namespace lantaro
