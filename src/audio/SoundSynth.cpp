/*
 * Turns a clip name into WAV bytes by trying the effects first and then the music tracks, so a
 * name known to both would give the effect.
 */
#include "audio/SoundSynth.h"

#include "audio/EffectClips.h"
#include "audio/MusicTracks.h"
#include "audio/Synth.h"

namespace lantaro {

std::vector<std::uint8_t> SynthesiseClip(std::string_view clip) {
    auto samples = RenderEffect(clip);
    if (!samples) {
        samples = RenderTrack(clip);
    }
    return samples ? EncodeWav(*samples) : std::vector<std::uint8_t>{};
}

std::vector<std::string_view> SynthesisedClipNames() {
    std::vector<std::string_view> names = EffectNames();
    const auto tracks = TrackNames();
    names.insert(names.end(), tracks.begin(), tracks.end());
    return names;
}

}  // namespace lantaro
