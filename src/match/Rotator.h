#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// Spins its object at a steady rate per physics tick. Only the view-axis angle shows in the
// flat board; the others are kept for effects that read them.
class Rotator : public Component {
  public:
    Vec3 speed;  // degrees per tick about x, y and z
    Vec3 updatedRotation;

  protected:
    void FixedUpdate() override;
};

}  // namespace lantaro
