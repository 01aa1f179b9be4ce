#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// The map's camera control, enabled exactly while the map is shown: the player drags the map up
// and down, a released drag glides on and slows, and map sequences glide the camera to a point.
// It scrolls vertically only and keeps the view inside its bounds.
class MapCamera : public Component {
  public:
    // The world band the view stays in; only its lowest and highest y count.
    float boundsBottom = 0;
    float boundsTop = 0;
    // Easing of a glide, from [0, 1] to [0, 1]; it must reach 1 at 1.
    std::function<float(float)> animationCurve = [](float t) { return t * t * (3 - 2 * t); };

    static bool isInputEnabled();
    static void SetInputActive(bool isActive);

    Vec2 ApplyBounds(Vec2 point) const;
    Vec3 ApplyBounds(Vec3 point) const;
    void SetPosition(Vec2 point);
    // One drag step between two screen points.
    void MoveCamera(Vec2 previous, Vec2 current);
    // Glides the camera to `end` (kept inside the bounds) over `duration` seconds; a new glide
    // ends the running one. Ends when its time is up.
    RoutineHandle MoveTo(Vec3 end, float duration);

    Vec2 deltaV() const { return deltaV_; }
    bool gliding() const { return glide_.IsRunning(); }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    Routine Glide(Vec3 end, float duration);
    void Touch();
    void Coast();

    Vec2 prevPosition_;
    Vec2 deltaV_;
    bool touched_ = false;
    RoutineHandle glide_;
};

}  // namespace lantaro
