/*
 * Creates placed child objects and gives objects a scaled picture, each returning what it made so
 * the caller can go on setting it up.
 */
#include "scenes/WorldParts.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace lantaro {

GameObject& Child(Scene& scene, GameObject& parent, std::string name, Vec3 at) {
    GameObject& child = scene.CreateObject(std::move(name), &parent);
    child.transform().localPosition = at;
    return child;
}

SpriteRenderer& Sprite(GameObject& object, std::string picture, int order, float scale) {
    // Replaces any scale the object had; depth stays at 1.
    object.transform().localScale = {scale, scale, 1};
    return object.AddComponent<SpriteRenderer>(std::move(picture), order);
}

}  // namespace lantaro
