#pragma once

#include "platform/Math.h"

namespace lantaro {

class GameObject;
class Scene;

// The level's pause button "Pause" at `at` under `parent`: a round plate with the pause sign,
// `size` across, drawn from `order` up. It opens the pause menu as the back key does.
GameObject& BuildPauseButton(Scene& scene, GameObject& parent, Vec2 at, float size, int order);

}  // namespace lantaro
