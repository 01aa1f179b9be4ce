#include "level/BoardClip.h"

#include "level/BoardMask.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

void BoardClip::OnCreate() {
    // Off for good where nothing is drawn, so the late pass does not even visit it.
    if (world().neverDrawn()) {
        SetEnabled(false);
    }
}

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
    // An effect may lie across several columns; a piece lies in one.
    sprite->clipBoxes.clear();
    if (mask && box && !toColumn) {
        for (const BoardMask::Box& column : mask->ColumnBoxes()) {
            sprite->clipBoxes.push_back({.min = column.min, .max = column.max});
        }
    }
}

}  // namespace lantaro
