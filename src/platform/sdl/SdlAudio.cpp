/*
 * Keeps decoded clips in one map shared by effects and music, where a null entry marks a clip that
 * gave no sound. Effects are fetched and decoded within the call that plays them. Music not yet in
 * the map becomes a future in making_ and a request in waiting_, and Update, called each frame,
 * decodes what is finished and starts the request.
 */
#include "platform/sdl/SdlAudio.h"

#include <chrono>
#include <cmath>

#include "platform/Log.h"

namespace lantaro {

namespace {

// Music takes a while to make, so a worker thread makes it; a browser page has no threads, and
// there it is made on the next frame instead.
#ifdef __EMSCRIPTEN__
constexpr std::launch kMusicMaking = std::launch::deferred;
#else
constexpr std::launch kMusicMaking = std::launch::async;
#endif

// Clamps to 0..1 before scaling to the mixer's range, so 0.5 gives 64 of 128 and 3.0 gives 128.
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
    if (!sounds) {
        sounds = [](std::string_view) { return std::vector<std::uint8_t>{}; };
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(sounds), log));
}

// Chunks are halted before they are freed, and freed before the mixer closes. A worker still
// making music is waited for afterwards, when the futures in making_ are destroyed.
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
        // A null result is stored too, so a clip that failed is not fetched or decoded again at
        // each play.
        found = chunks_.emplace(clip, Decode(clip, sounds_(clip))).first;
    }
    return found->second;
}

Mix_Chunk* SdlAudio::Decode(const std::string& clip, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    // The mixer decodes the bytes into a chunk of its own, so they need not outlive it.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        log_.Warning("Audio: cannot decode the clip " + clip + " (" + Mix_GetError() + ")");
    }
    return chunk;
}

void SdlAudio::PlayOneShot(const std::string& clip, float volume, int group) {
    if (Mix_Chunk* chunk = Chunk(clip)) {
        Mix_VolumeChunk(chunk, MixVolume(volume));
        // Channel -1 takes a free unreserved channel; when there is none the result is negative
        // and the effect is dropped.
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
    const MusicRequest request{.clip = clip, .loop = loop, .volume = volume, .paused = false};
    if (auto made = chunks_.find(clip); made != chunks_.end()) {
        StartMusic(made->second, request);
        return;
    }
    // Asking for A, then B, then A again while A is being made starts no second making of A; only
    // the request in waiting_ changes.
    if (!making_.contains(clip)) {
        making_.emplace(clip, std::async(kMusicMaking, sounds_, clip));
    }
    waiting_ = request;
}

void SdlAudio::Update() {
    for (auto it = making_.begin(); it != making_.end();) {
        // A zero wait only polls. A deferred future answers "deferred", not "timeout", so it falls
        // through and get() makes the clip here.
        if (it->second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++it;
            continue;
        }
        chunks_.emplace(it->first, Decode(it->first, it->second.get()));
        it = making_.erase(it);
    }
    if (waiting_) {
        if (auto made = chunks_.find(waiting_->clip); made != chunks_.end()) {
            StartMusic(made->second, *waiting_);
            waiting_.reset();
        }
    }
}

void SdlAudio::StartMusic(Mix_Chunk* chunk, const MusicRequest& request) {
    if (!chunk) {
        return;
    }
    // The volume is set first so the clip starts at it; the pause comes last, as it acts only on a
    // channel that is playing.
    Mix_Volume(kMusicChannel, MixVolume(request.volume));
    Mix_PlayChannel(kMusicChannel, chunk, request.loop ? -1 : 0);
    if (request.paused) {
        Mix_Pause(kMusicChannel);
    }
}

void SdlAudio::SetMusicVolume(float volume) {
    Mix_Volume(kMusicChannel, MixVolume(volume));
    // The request carries its own volume into StartMusic, so a change made while the clip is in
    // the making must be stored there as well.
    if (waiting_) {
        waiting_->volume = volume;
    }
}

void SdlAudio::PauseMusic() {
    Mix_Pause(kMusicChannel);
    if (waiting_) {
        waiting_->paused = true;
    }
}

void SdlAudio::ResumeMusic() {
    Mix_Resume(kMusicChannel);
    if (waiting_) {
        waiting_->paused = false;
    }
}

void SdlAudio::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
    waiting_.reset();
}

}  // namespace lantaro
