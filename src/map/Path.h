#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"

namespace lantaro {

// The path the avatar walks: its waypoints in path order, followed as a curve.
class Path {
  public:
    std::vector<Vec2> Waypoints;
    bool IsCurved = true;

    // The waypoints of the segment starting at `baseInd`: the one before, itself, the next two
    // in the walking direction, each kept inside the list.
    std::array<int, 4> GetSplinePointIndexes(int baseInd, bool isForwardDirection) const;
    // The straight length from waypoint `startInd` to the one after it in path order (for the
    // last waypoint: to the one before).
    float GetLength(int startInd) const;
    // Points along the whole curve, `perSegment` to a segment, for drawing it.
    std::vector<Vec2> Sample(int perSegment) const;
};

}  // namespace lantaro
