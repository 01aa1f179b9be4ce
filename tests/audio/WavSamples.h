#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace lantaro {

// The samples of a mono 16-bit WAV as written by the synthesiser (44-byte header), -1..1.
inline std::vector<float> WavSamples(const std::vector<std::uint8_t>& wav) {
    std::vector<float> samples;
    for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
        std::int16_t value = 0;
        std::memcpy(&value, &wav[at], 2);
        samples.push_back(static_cast<float>(value) / 32768.0f);
    }
    return samples;
}

}  // namespace lantaro
