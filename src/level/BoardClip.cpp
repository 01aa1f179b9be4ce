#include "level/BoardClip.h"

#include "level/BoardMask.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

void BoardClip::LateUpdate() {
    // Only the drawer reads the clip, and each drawn frame works it out afresh; measuring the
    // mask in every undrawn frame made whole simulated plays several times slower.
    if (!world().frameDrawn()) {
        return;
    }
    auto* sprite = gameObject().GetComponent<SpriteRenderer>();
    const LevelManager* manager = LevelManager::THIS();
    auto* mask = manager ? manager->gameObject().GetComponent<BoardMask>() : nullptr;
    if (!sprite) {
        return;
    }
    const auto box = mask ? mask->BoxAt(transform().position().x, toColumn) : std::nullopt;
    sprite->clipped = box.has_value();
    if (box) {
        sprite->clipMin = box->min;
        sprite->clipMax = box->max;
    }
}

}  // namespace lantaro
