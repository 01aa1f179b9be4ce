#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lantaro {

// A clip of the game, effect or music loop, synthesised to a mono 16-bit WAV in memory. An
// unknown clip gives no bytes.
std::vector<std::uint8_t> SynthesiseClip(std::string_view clip);
// Every clip name SynthesiseClip knows.
std::vector<std::string_view> SynthesisedClipNames();

}  // namespace lantaro
