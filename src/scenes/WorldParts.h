#pragma once

#include <string>

#include "platform/Math.h"

namespace lantaro {

class GameObject;
class Scene;
class SpriteRenderer;

// Small builders of objects in the world (the map and what moves on it). Positions are world
// units from the parent's place.
GameObject& Child(Scene& scene, GameObject& parent, std::string name, Vec3 at = {});
// A picture on the object, scaled evenly.
SpriteRenderer& Sprite(GameObject& object, std::string picture, int order, float scale = 1);

}  // namespace lantaro
