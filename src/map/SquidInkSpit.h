#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class MapLevel;

// One ink blob the squid carries: spat once at a building, which the splash turns to its
// unfinished form.
class SquidInkSpit : public Component {
  public:
    Handle<GameObject> trailRenderer;  // the drops behind it, shown while it flies
    // Easing of the flight, from [0, 1] to [0, 1].
    std::function<float(float)> animationCurve = [](float t) { return t * t; };
    Handle<GameObject> particleSplat;  // its player starts the splash whenever it is shown

    Routine SpitTo(MapLevel* node);
};

}  // namespace lantaro
