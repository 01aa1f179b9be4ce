#pragma once

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// An axis-aligned touch box around its object, in the object's local units (scaled with it).
// Switching the component off takes it out of pointer tests.
class BoxCollider2D : public Component, public Pooled<BoxCollider2D> {
  public:
    Vec2 size{1, 1};

    // Whether the world point lies in the box; never while the box is switched off.
    bool OverlapPoint(Vec2 world) const;
};

}  // namespace lantaro
