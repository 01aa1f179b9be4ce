#pragma once

#include <array>

#include "platform/Math.h"

namespace lantaro {

// One segment of a uniform Catmull-Rom curve: from the second control point (t = 0) to the
// third (t = 1), bent by the first and fourth.
class SplineCurve {
  public:
    void ApplyPoints(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) { _points = {p1, p2, p3, p4}; }
    Vec2 GetPoint(float t) const {
        return GetPoint(_points[0], _points[1], _points[2], _points[3], t);
    }
    static Vec2 GetPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);

  private:
    std::array<Vec2, 4> _points{};
};

}  // namespace lantaro
