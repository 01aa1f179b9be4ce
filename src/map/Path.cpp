/*
 * Answers geometry questions about one waypoint list: which four control points shape a segment,
 * how long a segment is, and which points trace the whole curve, with neighbours past either end
 * replaced by the end waypoint.
 */
#include "map/Path.h"

#include <algorithm>
#include <cmath>

#include "map/SplineCurve.h"

namespace lantaro {

std::array<int, 4> Path::GetSplinePointIndexes(int baseInd, bool isForwardDirection) const {
    const int d = isForwardDirection ? 1 : -1;
    // Kept at 0 for an empty list, because std::clamp needs an upper bound no lower than the lower
    // one.
    const int last = std::max(0, static_cast<int>(Waypoints.size()) - 1);
    std::array<int, 4> indexes{};
    for (int i = 0; i < 4; ++i) {
        // With five waypoints, base 3 gives 2, 3, 4, 4 forward and 4, 3, 2, 1 backward.
        indexes[static_cast<std::size_t>(i)] = std::clamp(baseInd + (i - 1) * d, 0, last);
    }
    return indexes;
}

float Path::GetLength(int startInd) const {
    const int n = static_cast<int>(Waypoints.size());
    if (n < 2) {
        return 0;
    }
    const auto wrap = [n](int i) { return ((i % n) + n) % n; };
    const int from = wrap(startInd);
    const int to = from == n - 1 ? wrap(from - 1) : from + 1;
    const Vec2 step =
        Waypoints[static_cast<std::size_t>(to)] - Waypoints[static_cast<std::size_t>(from)];
    return std::hypot(step.x, step.y);
}

std::vector<Vec2> Path::Sample(int perSegment) const {
    std::vector<Vec2> points;
    const int n = static_cast<int>(Waypoints.size());
    for (int b = 0; b + 1 < n; ++b) {
        const auto at = [&](int i) {
            return Waypoints[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
        };
        for (int s = 0; s < perSegment; ++s) {
            // t stops short of 1, so a joint is not added twice; three waypoints at 4 per segment
            // give 8 points plus the final waypoint.
            const float t = static_cast<float>(s) / static_cast<float>(perSegment);
            points.push_back(SplineCurve::GetPoint(at(b - 1), at(b), at(b + 1), at(b + 2), t));
        }
    }
    if (n > 0) {
        points.push_back(Waypoints.back());
    }
    return points;
}

}  // namespace lantaro
