#pragma once

#include "platform/Math.h"

namespace lantaro {

class World;

// The device's gyroscope, where it has one: a backend with a gyroscope marks it present and
// reports its unbiased rotation rate (degrees a second about x, y and z) every frame while it is
// enabled. A desktop has none, so the rate stays zero.
class Gyroscope {
  public:
    static Gyroscope& Of(World& world);

    bool present = false;
    bool enabled = false;
    Vec3 rotationRateUnbiased;
};

}  // namespace lantaro
