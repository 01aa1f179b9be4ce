#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lantaro {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
// Pluck: a quick attack then an exponential decay; Pad: a soft swell held to its end.
enum class Envelope { Pluck, Pad };

// One note of a clip.
struct Tone {
    float start;      // seconds
    float length;     // seconds
    float frequency;  // Hz at the start
    float glide;      // frequency at the end over frequency at the start; 1 holds the pitch
    Wave wave;
    Envelope envelope;
    float gain;
};

float MidiToHz(float note);

// Adds the tone to the samples. With `wrap` a tail that rings past the end comes back in at the
// start, so a loop's seams join.
void Render(const Tone& tone, std::span<float> samples, bool wrap);

// Mono 16-bit PCM at kSampleRate; samples beyond -1..1 are clipped.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples);

}  // namespace lantaro
