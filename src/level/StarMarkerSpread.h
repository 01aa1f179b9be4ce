#pragma once

#include <array>

namespace lantaro {

// Moves the star markers of the star bar (centres along the bar, left to right) the least that
// keeps each within [low, high] and every two neighbours at least `spacing` apart, so close
// star scores still show three stars side by side. A span shorter than two spacings keeps
// them inside the bar first.
std::array<float, 3> SpreadStarMarkers(std::array<float, 3> wanted, float low, float high,
                                       float spacing);

}  // namespace lantaro
