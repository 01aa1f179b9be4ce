/*
 * Slides the hand along the hinted swap in a routine that starts its own successor after each
 * pass. The hint is read afresh at the start of a pass, so a changed one is followed from the next
 * slide on.
 */
#include "progress/HandTutorial.h"

#include <cmath>

#include "match/AI.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

void HandTutorial::OnEnable() {
    PrepareAnimateHand();
}

void HandTutorial::PrepareAnimateHand() {
    StartRoutine(AnimateHand());
}

Routine HandTutorial::AnimateHand() {
    const AI* ai = AI::THIS();
    const Item* tip = ai ? ai->tipItem.get() : nullptr;
    if (!tip) {
        // Without a hint the chain ends here, until PrepareAnimateHand() is called again.
        co_return;
    }
    const Vec3 start = tip->transform().position();
    const Vec3 end = start + Vec3(ai->vDirection.x, ai->vDirection.y, 0);
    const float distance = std::hypot(end.x - start.x, end.y - start.y);
    // A move without a direction has nothing to show.
    if (distance <= 0 || speed <= 0) {
        co_return;
    }
    const double startTime = world().clock().time();
    float fraction = 0;
    while (fraction < 1) {
        // At speed 1 over a distance of 2, half a second gives 0.25; the cap at 1 makes the hand
        // land exactly on the end.
        fraction = std::min(
            1.0f, static_cast<float>(world().clock().time() - startTime) * speed / distance);
        transform().SetPosition({Lerp(start.x, end.x, fraction), Lerp(start.y, end.y, fraction),
                                 transform().position().z});
        co_await NextFixedTick();
    }
    co_await NextFixedTick();
    PrepareAnimateHand();
}

}  // namespace lantaro
