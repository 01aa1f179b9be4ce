/*
 * Evaluates the segment's cubic; at t = 1 the terms in a, b and d cancel, leaving c.
 */
#include "map/SplineCurve.h"

namespace lantaro {

Vec2 SplineCurve::GetPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) *
           0.5f;
}

}  // namespace lantaro
