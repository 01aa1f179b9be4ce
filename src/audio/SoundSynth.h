#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lantaro {

// The game's sound effects, synthesised: a clip name gives a mono 16-bit WAV in memory made of
// short tuned notes with a plucked envelope. An unknown clip gives no bytes.
std::vector<std::uint8_t> SynthesiseClip(std::string_view clip);

}  // namespace lantaro
