#pragma once

#include "platform/Math.h"

namespace lantaro {

class GameObject;
struct DrawItem;

// What the objects round a canvas item do to its look: canvas groups fade it, the button it
// belongs to shrinks it while held and dims it while it cannot be used, and the scroll views
// it lies in clip it to their viewports.
struct CanvasLook {
    float alpha = 1;
    float tint = 1;  // multiplies the colour
    float shrink = 1;
    Vec2 shrinkCentre;
    bool clipped = false;
    Vec2 clipMin;
    Vec2 clipMax;

    static CanvasLook Of(const GameObject& object);
    void ApplyTo(DrawItem& item) const;
};

}  // namespace lantaro
