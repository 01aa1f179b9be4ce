#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace lantaro {

class Camera;

enum class ShakeDirections : std::int32_t { None = 0, Horizontal = 1, Vertical = 2 };

// Shakes and briefly zooms the world camera, then puts it back exactly. A preset asked for
// while a shake runs is dropped, so overlapping explosions do not stack up.
class ScreenShake : public Component {
  public:
    Camera* cameraMain = nullptr;  // the world's camera, which outlives every component
    bool isShaking = false;

    void ShakeBombExplosion();
    void ShakeHammer();
    void ShakeHorizontal();
    void ShakeVertical();

  protected:
    void OnCreate() override;

  private:
    void Shake(ShakeDirections direction, float duration, float amount, float zoom);
    Routine ShakeCor(ShakeDirections direction, float duration, float amount, float zoom);
};

}  // namespace lantaro
