#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// Tilts the map's landscape with the device: the gyroscope's turns add up to at most 10 degrees
// each way, which shift the picture a little against the nodes. Without a gyroscope it does
// nothing.
class BackgroundParallax : public Component {
  public:
    Vec3 EulerGyroRotation;
    float shiftPerDegree = 0.02f;  // world units the picture moves for a degree of tilt

    // One frame's turn of the device, as the gyroscope reports it.
    void Tilt(Vec3 rotationRate);

  protected:
    void Start() override;
    void Update() override;

  private:
    Vec3 rest_;
};

}  // namespace lantaro
