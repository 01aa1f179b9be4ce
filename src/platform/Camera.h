#pragma once

#include "platform/Math.h"
#include "platform/Screen.h"

namespace lantaro {

// The world's orthographic camera: it looks along +z from its position and shows
// orthographicSize world units above and below its centre, as wide as the screen's aspect.
class Camera {
  public:
    explicit Camera(const Screen& screen) : screen_(screen) {}

    Vec3 position{0, 0, -10};
    float orthographicSize = 5;

    float aspect() const;
    float halfWidth() const { return orthographicSize * aspect(); }
    // Screen pixels (top-left origin) to a world point on the camera's plane, and back.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;
    const Screen& screen() const { return screen_; }

  private:
    const Screen& screen_;
};

}  // namespace lantaro
