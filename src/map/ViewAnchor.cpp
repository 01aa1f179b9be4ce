/*
 * Copies the camera's x and y after each update, and once on enabling, keeping its own depth.
 */
#include "map/ViewAnchor.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void ViewAnchor::OnEnable() {
    LateUpdate();
}

void ViewAnchor::LateUpdate() {
    const Vec3 at = world().camera().position;
    transform().SetPosition({at.x, at.y, transform().position().z});
}

}  // namespace lantaro
