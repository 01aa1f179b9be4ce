/*
 * Builds the game's short sound effects from lists of synthesised tones instead of recordings. A
 * table made on first use pairs each name with its tones, written through small helpers that fill
 * in the envelope and the overtones. RenderEffect looks a name up, sizes one buffer to the latest
 * tone's end and renders every tone into it, afresh on each call. EffectNames lists what can be
 * asked for.
 */
#include "audio/EffectClips.h"

#include <algorithm>

#include "audio/Synth.h"

namespace lantaro {

namespace {

// Start and length are in seconds and note is a MIDI number, which may be fractional: the
// wrong-match buzz sets 45.9 against 45. In the table, a glide below 1 goes with the falling thuds
// and one above 1 with the rising bubbles.
Tone Pluck(float start, float length, float note, float gain, Wave wave = Wave::Sine,
           float glide = 1) {
    return Tone{.start = start,
                .length = length,
                .frequency = MidiToHz(note),
                .glide = glide,
                .wave = wave,
                .envelope = Envelope::Pluck,
                .gain = gain};
}

// Differs from Pluck in its envelope and also in its default wave, so an entry that names no wave
// gets a triangle here but a sine there.
Tone Held(float start, float length, float note, float gain, Wave wave = Wave::Triangle,
          float glide = 1) {
    Tone tone = Pluck(start, length, note, gain, wave, glide);
    tone.envelope = Envelope::Pad;
    return tone;
}

// A bell: the note with a quieter octave and twelfth, which sparkle over it.
std::vector<Tone> Bell(float start, float length, float note, float gain) {
    // An octave is 12 semitones and a twelfth 19. Bell(0, 0.6, 84, 0.35) gives note 84 for 0.6 s,
    // 96 for 0.36 s at gain 0.1225 and 103 for 0.24 s at 0.07. The overtones stop first, so the
    // length asked for is the bell's whole length.
    return {Pluck(start, length, note, gain), Pluck(start, length * 0.6f, note + 12, gain * 0.35f),
            Pluck(start, length * 0.4f, note + 19, gain * 0.2f)};
}

// Bell returns a whole list, which cannot stand among single tones in a braced list, so mixed
// effects are joined from parts. Start times are kept as given; the parts are not played one after
// another unless their starts say so.
std::vector<Tone> Join(std::initializer_list<std::vector<Tone>> parts) {
    std::vector<Tone> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct Effect {
    // Views a string literal, which lasts as long as the program, so the name can be handed out
    // without a copy.
    std::string_view name;
    std::vector<Tone> tones;
};

const std::vector<Effect>& Effects() {
    // Built once, at the first call, and shared unchanged afterwards. Tones in an entry sound
    // together unless their starts differ: in ButtonSpendGems the second begins at 0.08 s, while
    // the first still has 0.01 s to run.
    static const std::vector<Effect> effects{
        {"ButtonClick",
         {Pluck(0, 0.05f, 96, 0.35f, Wave::Triangle), Pluck(0, 0.012f, 0, 0.2f, Wave::Noise)}},
        {"ButtonSpendGems",
         {Pluck(0, 0.09f, 83, 0.3f, Wave::Square), Pluck(0.08f, 0.3f, 88, 0.3f, Wave::Square)}},
        {"UIOpen", {Held(0, 0.18f, 67, 0.3f, Wave::Triangle, 2)}},
        {"UIClose", {Held(0, 0.18f, 79, 0.3f, Wave::Triangle, 0.5f)}},
        {"BannerNoMoreMatches",
         {Held(0, 0.25f, 67, 0.3f), Held(0.25f, 0.4f, 62, 0.3f),
          Held(0, 0.65f, 43, 0.2f, Wave::Sine)}},
        {"BannerLevelFailed",
         {Held(0, 0.3f, 67, 0.25f, Wave::Saw), Held(0.3f, 0.3f, 66, 0.25f, Wave::Saw),
          Held(0.6f, 0.3f, 65, 0.25f, Wave::Saw), Held(0.9f, 0.7f, 64, 0.25f, Wave::Saw, 0.97f)}},
        // The three stars climb a major triad.
        {"Star1", Bell(0, 0.6f, 84, 0.35f)},
        {"Star2", Bell(0, 0.6f, 88, 0.35f)},
        {"Star3", Join({Bell(0, 0.8f, 91, 0.35f), Bell(0.1f, 0.7f, 96, 0.2f)})},
        {"Gratz1", Join({{Pluck(0, 0.12f, 72, 0.3f, Wave::Square),
                          Pluck(0.08f, 0.12f, 76, 0.3f, Wave::Square),
                          Pluck(0.16f, 0.12f, 79, 0.3f, Wave::Square)},
                         Bell(0.24f, 0.7f, 84, 0.35f)})},
        // Landings: a soft thud falling in pitch, three heights so a cascade is not monotone.
        {"ItemDrop1",
         {Pluck(0, 0.12f, 57, 0.5f, Wave::Sine, 0.5f), Pluck(0, 0.02f, 0, 0.08f, Wave::Noise)}},
        {"ItemDrop2",
         {Pluck(0, 0.12f, 59, 0.5f, Wave::Sine, 0.5f), Pluck(0, 0.02f, 0, 0.08f, Wave::Noise)}},
        {"ItemDrop3",
         {Pluck(0, 0.12f, 55, 0.5f, Wave::Sine, 0.5f), Pluck(0, 0.02f, 0, 0.08f, Wave::Noise)}},
        // Match chimes rising through a triad.
        {"ItemMatch1", Bell(0, 0.3f, 76, 0.3f)},
        {"ItemMatch2", Bell(0, 0.3f, 79, 0.3f)},
        {"ItemMatch3", Bell(0, 0.3f, 83, 0.3f)},
        // Two detuned low squares beat against each other: a buzz that says no.
        {"ItemWrongMatch",
         {Held(0, 0.25f, 45, 0.25f, Wave::Square), Held(0, 0.25f, 45.9f, 0.25f, Wave::Square)}},
        {"BlockDestroy",
         {Pluck(0, 0.08f, 0, 0.35f, Wave::Noise),
          Pluck(0, 0.18f, 81, 0.35f, Wave::Triangle, 0.5f)}},
        {"AlertMoves",
         {Pluck(0, 0.1f, 81, 0.35f, Wave::Square), Pluck(0.15f, 0.1f, 81, 0.35f, Wave::Square)}},
        {"AlertTime",
         {Pluck(0, 0.06f, 84, 0.35f), Pluck(0.2f, 0.06f, 79, 0.35f), Pluck(0.4f, 0.06f, 84, 0.35f),
          Pluck(0.6f, 0.06f, 79, 0.35f)}},
        {"BoosterAppear",
         {Pluck(0, 0.15f, 72, 0.25f), Pluck(0.05f, 0.15f, 76, 0.25f), Pluck(0.1f, 0.15f, 79, 0.25f),
          Pluck(0.15f, 0.15f, 84, 0.25f), Pluck(0.2f, 0.4f, 88, 0.3f, Wave::Triangle, 1.06f)}},
        {"BoosterHammerUsed",
         {Pluck(0, 0.3f, 40, 0.6f, Wave::Sine, 0.5f), Pluck(0, 0.06f, 0, 0.35f, Wave::Noise)}},
        {"BoosterWandUsed",
         {Held(0, 0.4f, 84, 0.2f, Wave::Triangle, 2), Pluck(0.1f, 0.3f, 96, 0.2f),
          Pluck(0.2f, 0.3f, 100, 0.2f), Pluck(0.3f, 0.3f, 103, 0.2f)}},
        {"BoosterMovesUsed",
         {Pluck(0, 0.12f, 72, 0.3f, Wave::Square), Pluck(0.1f, 0.12f, 79, 0.3f, Wave::Square),
          Pluck(0.2f, 0.3f, 84, 0.3f, Wave::Square)}},
        {"BoosterTimeUsed",
         Join({{Pluck(0, 0.02f, 0, 0.3f, Wave::Noise), Pluck(0.12f, 0.02f, 0, 0.3f, Wave::Noise)},
               Bell(0.24f, 0.5f, 88, 0.3f)})},
        {"BoosterHandUsed",
         {Held(0, 0.3f, 0, 0.15f, Wave::Noise), Held(0, 0.3f, 60, 0.25f, Wave::Sine, 2)}},
        {"BoosterStripesUsed",
         {Held(0, 0.3f, 98, 0.25f, Wave::Saw, 0.25f), Pluck(0, 0.1f, 0, 0.2f, Wave::Noise)}},
        {"BoosterKnitballUsed",
         {Held(0, 0.5f, 60, 0.2f, Wave::Saw, 4), Pluck(0.45f, 0.6f, 72, 0.25f),
          Pluck(0.45f, 0.6f, 76, 0.2f), Pluck(0.45f, 0.6f, 79, 0.2f)}},
        {"BoosterBombUsed",
         {Pluck(0, 0.5f, 0, 0.45f, Wave::Noise), Pluck(0, 0.6f, 31, 0.6f, Wave::Sine, 0.5f)}},
        // Bubbles: quick upward blips.
        {"OctopusSwim",
         {Pluck(0, 0.08f, 72, 0.25f, Wave::Sine, 1.6f),
          Pluck(0.12f, 0.08f, 76, 0.25f, Wave::Sine, 1.6f),
          Pluck(0.22f, 0.08f, 70, 0.25f, Wave::Sine, 1.6f),
          Pluck(0.36f, 0.08f, 79, 0.25f, Wave::Sine, 1.6f), Held(0, 0.5f, 0, 0.06f, Wave::Noise)}},
    };
    return effects;
}

}  // namespace

// The name must match an entry exactly, case included. An unknown one gives nullopt, which a
// caller can tell from a clip.
std::optional<std::vector<float>> RenderEffect(std::string_view name) {
    const auto& effects = Effects();
    const auto found = std::find_if(effects.begin(), effects.end(),
                                    [&](const Effect& e) { return e.name == name; });
    if (found == effects.end()) {
        return std::nullopt;
    }
    float end = 0;
    for (const Tone& tone : found->tones) {
        // The tone listed last need not end last: ItemDrop1's thud runs to 0.12 s but the noise
        // after it in the list only to 0.02 s, so the maximum over all of them is taken.
        end = std::max(end, tone.start + tone.length);
    }
    // The cast drops any fraction of a sample, and the extra one makes up for it. The buffer
    // starts silent, so gaps between tones, as in AlertMoves from 0.1 to 0.15 s, stay silent.
    std::vector<float> samples(static_cast<std::size_t>(end * kSampleRate) + 1, 0.0f);
    for (const Tone& tone : found->tones) {
        // All tones go into the same buffer, so this relies on Render adding to what is there;
        // chords and bells overlap in time.
        Render(tone, samples, false);
    }
    return samples;
}

// Gives the names in the table's order, each of them accepted by RenderEffect. The views stay
// valid after the returned list is gone, because they point at the table's literals.
std::vector<std::string_view> EffectNames() {
    std::vector<std::string_view> names;
    for (const Effect& effect : Effects()) {
        names.push_back(effect.name);
    }
    return names;
}

}  // namespace lantaro
