#pragma once

#include "platform/Math.h"
#include "platform/Screen.h"

namespace lantaro {

// The interface canvas on a screen: the 720 x 1280 reference area scaled uniformly until it
// touches the screen's edges and centred, so a landscape window shows it between side bars.
// Canvas points are measured from the canvas centre with y up; pixels from the top left, y down.
class CanvasFit {
  public:
    static constexpr Vec2 kReference{720, 1280};

    explicit CanvasFit(const Screen& screen);

    float pixelsPerUnit() const { return scale_; }
    Vec2 ToPixel(Vec2 canvas) const;
    Vec2 ToCanvas(Vec2 pixel) const;

  private:
    float scale_;
    Vec2 centre_;
};

}  // namespace lantaro
