/*
 * Renders short songs from a fixed table into sample buffers. RenderTrack finds the entry by name,
 * and RenderLoop walks its bars, adding a held chord, two bass notes, the melody figure and
 * optional ticks to one zeroed buffer. The layers are simply summed, so the gains here set the
 * balance between them.
 */
#include "audio/MusicTracks.h"

#include <algorithm>
#include <array>

#include "audio/Synth.h"

namespace lantaro {

namespace {

using Chord = std::array<int, 3>;  // semitones above the key's tonic

// A bar has four beats at bpm, so the eight arpeggio steps fill exactly one bar.
struct Track {
    std::string_view name;
    float bpm;
    int tonic;  // MIDI note; the melody sits an octave above, the bass an octave below
    std::vector<Chord> bars;
    std::array<int, 8> arpeggio;  // per eighth: a chord tone, 3 for the root an octave up, -1 rest
    Wave lead;
    bool hats;  // a soft off-beat tick for the livelier tracks
};

// Each chord lists its root first; the bass and arpeggio step 3 rely on chord[0] being the root.
// Values above 11 reach into the next octave, so the tones rise from the root.
constexpr Chord kI{0, 4, 7}, kIV{5, 9, 12}, kV{7, 11, 14}, kVi{9, 12, 16};
constexpr Chord kMinorI{0, 3, 7}, kIII{3, 7, 10}, kMinorIv{5, 8, 12}, kVI{8, 12, 15},
    kVII{10, 14, 17};

// Built on the first call and kept until the program ends, so references to its entries stay
// valid.
const std::vector<Track>& Tracks() {
    static const std::vector<Track> tracks{
        {"MusicMainMenu",
         96,
         60,
         {kI, kVi, kIV, kV},
         {0, 1, 2, 1, 3, 2, 1, 2},
         Wave::Triangle,
         false},
        {"MusicMap", 88, 65, {kI, kIV, kVi, kV}, {0, -1, 1, 2, -1, 1, 3, -1}, Wave::Sine, false},
        {"MusicMatch3", 120, 55, {kI, kV, kVi, kIV}, {0, 2, 1, 3, 2, 1, 3, 2}, Wave::Square, true},
        {"MusicLevelCompleted",
         132,
         50,
         {kI, kIV, kV, kI},
         {0, 1, 2, 3, 2, 3, 1, 3},
         Wave::Square,
         true},
        {"MusicPreFail",
         76,
         57,
         {kMinorI, kVI, kMinorIv, kV},
         {0, -1, 2, -1, 1, -1, 2, -1},
         Wave::Triangle,
         false},
        {"MusicFailed",
         66,
         50,
         {kMinorI, kMinorIv, kMinorI, kV},
         {3, -1, 2, -1, 1, -1, 0, -1},
         Wave::Sine,
         false},
        {"MusicMapRevealOctopus",
         100,
         52,
         {kMinorI, kIII, kVI, kVII},
         {0, 1, 2, 3, 0, 1, 2, 3},
         Wave::Triangle,
         true},
    };
    return tracks;
}

Tone Note(float start, float length, int note, float gain, Wave wave, Envelope envelope) {
    return Tone{.start = start,
                .length = length,
                .frequency = MidiToHz(static_cast<float>(note)),
                .glide = 1,
                .wave = wave,
                .envelope = envelope,
                .gain = gain};
}

std::vector<float> RenderLoop(const Track& track) {
    // At 120 bpm a beat is 0.5 s, a bar 2 s and an eighth 0.25 s; four bars make 8 s, or 176400
    // samples.
    const float beat = 60.0f / track.bpm;
    const float bar = 4 * beat;
    const float eighth = beat / 2;
    std::vector<float> samples(
        static_cast<std::size_t>(bar * static_cast<float>(track.bars.size()) * kSampleRate), 0.0f);
    const auto add = [&](const Tone& tone) { Render(tone, samples, true); };
    for (std::size_t b = 0; b < track.bars.size(); ++b) {
        const Chord& chord = track.bars[b];
        const float at = bar * static_cast<float>(b);
        for (int tone : chord) {
            add(Note(at, bar, track.tonic + tone, 0.07f, Wave::Triangle, Envelope::Pad));
        }
        // The root falls on beats one and three, each note filling two beats.
        for (int half = 0; half < 2; ++half) {
            add(Note(at + static_cast<float>(half) * 2 * beat, 2 * beat,
                     track.tonic - 12 + chord[0], 0.28f, Wave::Sine, Envelope::Pluck));
        }
        for (std::size_t k = 0; k < track.arpeggio.size(); ++k) {
            // Every second bar runs the figure backwards, so the line answers itself.
            const int step = track.arpeggio[b % 2 == 0 ? k : track.arpeggio.size() - 1 - k];
            const float start = at + static_cast<float>(k) * eighth;
            // Rests must be filtered out before the cast below, as -1 would become a huge index.
            if (step >= 0) {
                // With tonic 60 and kV, step 1 gives 11 and so MIDI note 83; step 3 gives 7 + 12 =
                // 19 and so note 91.
                const int note = step < 3 ? chord[static_cast<std::size_t>(step)] : chord[0] + 12;
                // A note lasts 1.6 eighths and overlaps the next one; the last of the loop
                // therefore runs 0.6 of an eighth past the end and wraps.
                add(Note(start, 1.6f * eighth, track.tonic + 12 + note, 0.13f, track.lead,
                         Envelope::Pluck));
            }
            // Odd eighths lie between the beats. The tick sounds even where the melody rests, and
            // its note number 0 has no effect because noise ignores the frequency.
            if (track.hats && k % 2 == 1) {
                add(Note(start, 0.03f, 0, 0.05f, Wave::Noise, Envelope::Pluck));
            }
        }
    }
    return samples;
}

}  // namespace

std::optional<std::vector<float>> RenderTrack(std::string_view name) {
    const auto& tracks = Tracks();
    const auto found =
        std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.name == name; });
    if (found == tracks.end()) {
        return std::nullopt;
    }
    return RenderLoop(*found);
}

// Names come in table order and view string literals, so they outlive the returned vector.
std::vector<std::string_view> TrackNames() {
    std::vector<std::string_view> names;
    for (const Track& track : Tracks()) {
        names.push_back(track.name);
    }
    return names;
}

}  // namespace lantaro
