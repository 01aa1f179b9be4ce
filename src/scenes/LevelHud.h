#pragma once

#include <array>

#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Scene;

// The level's heads-up display, the objects the level controller switches.
struct LevelHud {
    Handle<GameObject> ingr;
    Handle<GameObject> blocks;
    Handle<GameObject> scoreTarget;
    std::array<Handle<GameObject>, 3> starEffects;
};

// Builds the top panel under the level's canvas: the moves or time left, the rolling score
// with the star bar, and the goal (pieces or ingredients to collect, blocks, or a score).
LevelHud BuildLevelHud(Scene& scene, GameObject& canvas);

}  // namespace lantaro
