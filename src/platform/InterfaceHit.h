#pragma once

#include "platform/Math.h"
#include "platform/Screen.h"

namespace lantaro {

class Scene;

// Whether a screen pixel lies on an interface picture that catches the pointer: an active
// image on the canvas with raycastTarget set, within its size at its place and scale, or
// anywhere while a popup is open.
bool PointerOverInterface(const Scene& scene, const Screen& screen, Vec2 pixel);

}  // namespace lantaro
