#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "progress/BoostType.h"

namespace lantaro {

class GameObject;
class Scene;
class World;

// One boost button named "Boost" and its boost's name ("BoostBomb", "BoostPackages"): a round
// plate with the boost's sign, the count badge, the buy-more plus and the chosen tick under
// "Indicator", and the lock cover "Lock"; a press calls its BoostIcon.
GameObject& BuildBoostButton(Scene& scene, GameObject& parent, BoostType type, Vec2 at);

// The boost bar in the band under the board: extra moves and extra time (the level shows the
// one its limit needs) in the same place, then the hammer, the wand and the hand. Returns the
// buttons in that order, for the level controller's InGameBoosts. Also builds the flying
// extra-moves badge and reports the selection in the world's state report.
std::vector<Handle<GameObject>> BuildBoostBar(World& world, GameObject& canvas,
                                              const Handle<GameObject>& limitMoves,
                                              const Handle<GameObject>& limitTime);

// The level-start popup's three pre-level boosts (packages, stripes, colour bomb) in a row
// centred on `parent`; an owned one is chosen as soon as it shows.
void BuildPreLevelBoostButtons(World& world, GameObject& parent);

}  // namespace lantaro
