/*
 * Flies one ink blob to a building, swaps the blob for its splash, and has the building show its
 * locked state shortly after. The flight is timed rather than speed-based, so near and far
 * buildings are reached equally fast. The trail outlasts the landing by a second before it is
 * hidden.
 */
#include "map/SquidInkSpit.h"

#include <algorithm>

#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kArrived = 0.5f;  // world units from the building
constexpr double kLockDelay = 0.5;
constexpr double kTrailSeconds = 1;

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) {
        o->SetActive(shown);
    }
}

}  // namespace

Routine SquidInkSpit::SpitTo(MapLevel* node) {
    Handle<MapLevel> target = node ? node->HandleOf(node) : Handle<MapLevel>{};
    Show(trailRenderer, true);
    const Vec3 start = transform().position();
    Vec3 end = target ? target->GetBuildingPosition() : Vec3{};
    // Keeps the blob at its own depth; the arrival test likewise measures x and y alone.
    end.z = start.z;
    float elapsed = 0;
    while ((end - transform().position()).xy().Length() > kArrived) {
        // Capping the time lets the curve end exactly on 1, which brings the blob onto the target
        // and ends the loop. With the default curve, half the time covers a quarter of the way.
        elapsed = std::min(elapsed + world().clock().deltaTime(), kFlightSeconds);
        transform().SetPosition(start + (end - start) * animationCurve(elapsed / kFlightSeconds));
        co_await NextFrame{};
    }
    transform().SetPosition(end);
    // The splash is the ink now: the blob itself is spent.
    if (auto* blob = gameObject().GetComponent<SpriteRenderer>()) {
        blob->visible = false;
    }
    // Hidden first so that showing it counts as a fresh start even if it was already visible.
    Show(particleSplat, false);
    Show(particleSplat, true);
    // The node is looked up again because it may have gone during the flight.
    if (MapLevel* level = target.get(); level && LevelsMap::_instance()) {
        LevelsMap::_instance()->Run(
            level->RevealBuildingStatus(BuildingStatus::locked, kLockDelay));
    }
    co_await WaitSeconds(kTrailSeconds);
    Show(trailRenderer, false);
}

}  // namespace lantaro
