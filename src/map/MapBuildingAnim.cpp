/*
 * Turns a building's status into a clip on the decoration's Animation. OnEnable takes the handle
 * that Play uses, SetStatus goes straight to the resting state, and RevealStatus plays the change
 * into it.
 */
#include "map/MapBuildingAnim.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace lantaro {

void MapBuildingAnim::OnEnable() {
    Animation* animator = gameObject().GetComponent<Animation>();
    animator_ = animator ? animator->HandleOf(animator) : Handle<Animation>{};
    if (Appear.empty() || Loop.empty() || Disappear.empty() || Hidden.empty()) {
        world().log().Error("Animation strings not set.");
    }
    // Decorations side by side should not move in step.
    if (animator) {
        animator->speed = world().looks().Range(0.5f, 1.2f);
    }
}

void MapBuildingAnim::Play(const std::string& clip, float normalizedTime) {
    // Without an Animation on the object the call does nothing.
    if (Animation* animator = animator_.get()) {
        animator->Play(clip, normalizedTime);
    }
}

void MapBuildingAnim::SetStatus(BuildingStatus status) {
    switch (status) {
        case BuildingStatus::neutral:
            Play(Hidden);
            break;
        case BuildingStatus::locked:
            // Starts at a random point of the loop, so decorations set together do not show the
            // same frame.
            Play(Loop, world().looks().Range(0.0f, 1.0f));
            break;
        case BuildingStatus::completed:
            Play(Hidden);
            gameObject().SetActive(false);
            break;
    }
}

void MapBuildingAnim::RevealStatus(BuildingStatus status) {
    switch (status) {
        case BuildingStatus::neutral:
            Play(Hidden);
            break;
        case BuildingStatus::locked:
            Play(Appear);
            break;
        case BuildingStatus::completed:
            // The object stays on here, unlike in SetStatus, since switching it off would cut the
            // clip short.
            Play(Disappear);
            break;
    }
}

}  // namespace lantaro
