/*
 * Mixes tones into a float buffer and packs such a buffer as a WAV file. Render adds to what is
 * already there, so a caller starts from zeroed samples and calls it once per tone. The sum may
 * pass 1 while mixing; limiting happens only in EncodeWav.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace lantaro {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Waves from a phase in cycles; noise from a cheap hash so clips render the same every run.
float WaveAt(Wave wave, float cycles, std::uint32_t index) {
    const float phase = cycles - std::floor(cycles);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Starts at 1, falls to -1 at half a cycle and climbs back.
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square:  // softened, so it buzzes without harshness
            return std::tanh(4 * std::sin(kTwoPi * phase)) * 0.7f;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Noise: {
            // Unsigned overflow wraps by definition, which the hash relies on. The low 16 bits map
            // to -1 up to just under 1.
            std::uint32_t x = index * 2654435761u;
            x ^= x >> 15;
            x *= 2246822519u;
            x ^= x >> 13;
            return static_cast<float>(x & 0xffff) / 32768.0f - 1;
        }
    }
    return 0;
}

// The shape without the pluck's decay, which Render carries as a running product.
float EnvelopeAt(Envelope envelope, float t, float length) {
    const float release = std::clamp((length - t) / 0.01f, 0.0f, 1.0f);  // no click at the end
    if (envelope == Envelope::Pluck) {
        return std::min(1.0f, t / 0.004f) * release;
    }
    // Both ramps are capped at a third of the length so they cannot overlap: a 0.12 s tone swells
    // and fades over 0.04 s each.
    const float swell = std::min(1.0f, t / std::min(0.08f, length / 3));
    const float fade = std::clamp((length - t) / std::min(0.15f, length / 3), 0.0f, 1.0f);
    return swell * fade;
}

}  // namespace

// Note 69 is 440 Hz and every 12 notes double the frequency, so 81 gives 880 Hz.
float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

void Render(const Tone& tone, std::span<float> samples, bool wrap) {
    if (samples.empty()) {
        return;
    }
    // Start and length must not be negative, since they become unsigned counts, and glide must be
    // above 0 for its logarithm.
    const auto first = static_cast<std::size_t>(tone.start * kSampleRate);
    const auto count = static_cast<std::size_t>(tone.length * kSampleRate);
    // Exponential glide and decay as per-sample factors: even in pitch, and no exp per sample.
    const float glideStep = std::exp(std::log(tone.glide) / tone.length / kSampleRate);
    // Over the whole tone the factors multiply to exp(-4), so a pluck ends near 2% of its level
    // whatever its length.
    const float decayStep =
        tone.envelope == Envelope::Pluck ? std::exp(-4.0f / tone.length / kSampleRate) : 1.0f;
    float frequency = tone.frequency;
    float decay = 1;
    float cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= samples.size()) {
            if (!wrap) {
                break;
            }
            // The remainder also covers a tone that runs round the buffer more than once.
            at %= samples.size();
        }
        const float t = static_cast<float>(i) / kSampleRate;
        samples[at] += tone.gain * decay * EnvelopeAt(tone.envelope, t, tone.length) *
                       WaveAt(tone.wave, cycles, static_cast<std::uint32_t>(i));
        // The phase is summed step by step, not taken as frequency times time, so a gliding pitch
        // causes no jumps in the wave.
        cycles += frequency / kSampleRate;
        frequency *= glideStep;
        decay *= decayStep;
    }
}

namespace {

void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first, as WAV requires, whatever the byte order of the machine.
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void AppendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const float> samples) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    AppendTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    Append(out, 36 + dataBytes, 4);
    AppendTag(out, "WAVEfmt ");
    Append(out, 16, 4);
    Append(out, 1, 2);  // PCM
    Append(out, 1, 2);  // mono
    Append(out, kSampleRate, 4);
    Append(out, kSampleRate * 2, 4);
    Append(out, 2, 2);
    Append(out, 16, 2);
    AppendTag(out, "data");
    Append(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping comes first so the result fits 16 bits: 1.0 becomes 32000 and -1.0 becomes
        // -32000, whose bit pattern is then written as unsigned.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000));
        Append(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace lantaro
