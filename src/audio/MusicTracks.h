#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lantaro {

// The music loops: a chord progression with a bass line and an arpeggiated melody, a bar per
// chord. Notes ringing past the end wrap to the start, so each loop repeats without a seam.
// Nothing for an unknown name.
std::optional<std::vector<float>> RenderTrack(std::string_view name);
std::vector<std::string_view> TrackNames();

}  // namespace lantaro
