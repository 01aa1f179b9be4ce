#include "audio/SoundSynth.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace lantaro {

namespace {

constexpr int kRate = 22050;

struct Note {
    float start;      // seconds
    float length;     // seconds
    float frequency;  // Hz
    float gain;
};

struct Clip {
    std::string_view name;
    std::vector<Note> notes;
};

const std::vector<Clip>& Clips() {
    // A broken block: a quick falling pair with a bright overtone.
    static const std::vector<Clip> clips{
        {.name = "BlockDestroy",
         .notes = {{.start = 0, .length = 0.12f, .frequency = 880, .gain = 0.5f},
                   {.start = 0.05f, .length = 0.18f, .frequency = 587.3f, .gain = 0.45f}}},
    };
    return clips;
}

void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::vector<std::uint8_t> Wav(std::span<const float> samples) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Append(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Append(out, 16, 4);
    Append(out, 1, 2);  // PCM
    Append(out, 1, 2);  // mono
    Append(out, kRate, 4);
    Append(out, kRate * 2, 4);
    Append(out, 2, 2);
    Append(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Append(out, dataBytes, 4);
    for (float s : samples) {
        const auto v =
            static_cast<std::int16_t>(std::lround(std::fmax(-1.f, std::fmin(1.f, s)) * 32000));
        Append(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> SynthesiseClip(std::string_view clip) {
    for (const Clip& c : Clips()) {
        if (c.name != clip) {
            continue;
        }
        float end = 0;
        for (const Note& n : c.notes) {
            end = std::fmax(end, n.start + n.length);
        }
        std::vector<float> samples(static_cast<std::size_t>(end * kRate) + 1, 0.0f);
        for (const Note& n : c.notes) {
            const auto first = static_cast<std::size_t>(n.start * kRate);
            const auto count = static_cast<std::size_t>(n.length * kRate);
            for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
                const float t = static_cast<float>(i) / kRate;
                // 5 ms attack then an exponential decay, so notes click neither on nor off.
                const float envelope = std::fmin(1.0f, t / 0.005f) *
                                       std::exp(-5.0f * t / n.length) *
                                       (1.0f - static_cast<float>(i) / static_cast<float>(count));
                const float phase = 2 * std::numbers::pi_v<float> * n.frequency * t;
                samples[first + i] +=
                    n.gain * envelope * (std::sin(phase) + 0.3f * std::sin(2 * phase));
            }
        }
        return Wav(samples);
    }
    return {};
}

}  // namespace lantaro
