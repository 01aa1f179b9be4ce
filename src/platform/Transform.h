#pragma once

#include "platform/LazyScale.h"
#include "platform/Math.h"

namespace lantaro {

class GameObject;

// Position, rotation about the view axis (degrees, counter-clockwise) and scale, relative to
// the parent object; world values are derived through the parent chain on request.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    float localRotation = 0;
    // Where a LazyScale keeps it the field may lag behind: read it as upToDateLocalScale().
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;
    Vec3 upToDateLocalScale() const;

    // A point given in this object's space, in world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The keeper of localScale, asked before every value worked out from it; null for none.
    void SetLazyScale(LazyScale* keeper) { lazyScale_ = keeper; }

  private:
    GameObject& owner_;
    LazyScale* lazyScale_ = nullptr;
};

}  // namespace lantaro
