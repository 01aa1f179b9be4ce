/*
 * Compares the point's distance from the centre with half the scaled size, per axis.
 */
#include "platform/BoxCollider2D.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace lantaro {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const Vec3 centre = transform().position();
    const Vec3 scale = transform().lossyScale();
    // Edges count as inside, and abs keeps a mirrored scale from emptying the box.
    return std::abs(world.x - centre.x) <= size.x * std::abs(scale.x) / 2 &&
           std::abs(world.y - centre.y) <= size.y * std::abs(scale.y) / 2;
}

}  // namespace lantaro
