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
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(sounds)));
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    StopMusic();
    for (auto& [name, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<std::uint8_t>& SdlAudio::Bytes(const std::string& clip) {
    auto found = bytes_.find(clip);
    if (found == bytes_.end()) {
        found = bytes_.emplace(clip, sounds_ ? sounds_(clip) : std::vector<std::uint8_t>{}).first;
    }
    return found->second;
}

void SdlAudio::PlayOneShot(const std::string& clip, float volume) {
    auto found = chunks_.find(clip);
    if (found == chunks_.end()) {
        const auto& wav = Bytes(clip);
        Mix_Chunk* chunk =
            wav.empty()
                ? nullptr
                : Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        found = chunks_.emplace(clip, chunk).first;
    }
    if (Mix_Chunk* chunk = found->second) {
        Mix_VolumeChunk(chunk, MixVolume(volume));
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
    StopMusic();
    const auto& wav = Bytes(clip);
    if (wav.empty()) {
        return;
    }
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (music_) {
        Mix_VolumeMusic(MixVolume(volume));
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
}

void SdlAudio::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudio::StopMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

}  // namespace lantaro
