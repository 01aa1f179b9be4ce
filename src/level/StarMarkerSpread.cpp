/*
 * Places three markers by clamping them, pushing them right, then pulling them back left.
 */
#include "level/StarMarkerSpread.h"

#include <algorithm>

namespace lantaro {

std::array<float, 3> SpreadStarMarkers(std::array<float, 3> wanted, float low, float high,
                                       float spacing) {
    std::array<float, 3> x = wanted;
    for (float& at : x) {
        at = std::clamp(at, low, high);
    }
    for (std::size_t i = 1; i < x.size(); ++i) {
        x[i] = std::max(x[i], x[i - 1] + spacing);
    }
    x.back() = std::min(x.back(), high);
    // Wanted 8, 9, 10 in [0, 10] with spacing 3 becomes 8, 11, 14 going right, then 4, 7, 10
    // coming back.
    for (std::size_t i = x.size() - 1; i-- > 0;) {
        x[i] = std::max(std::min(x[i], x[i + 1] - spacing), low);
    }
    return x;
}

}  // namespace lantaro
