#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "progress/BoostType.h"

namespace lantaro {

class GameObject;
class Scene;
class World;

// The bar's drawing order: over the board's frame, under the popups.
inline constexpr int kBoostBarOrder = 6;

// One boost button named "Boost" and its boost's name ("BoostBomb", "BoostPackages"): a round
// plate with the boost's sign, the count badge, the buy-more plus and the chosen tick under
// "Indicator", and the lock cover "Lock"; a press calls its BoostIcon. Drawn from `order` up.
GameObject& BuildBoostButton(Scene& scene, GameObject& parent, BoostType type, Vec2 at,
                             int order = kBoostBarOrder);

// The boost bar in the band under the board: the pause button, extra moves and extra time (the
// level shows the one its limit needs) in the same place, then the hammer, the wand and the hand.
// Returns the buttons in that order, for the level controller's InGameBoosts. Also builds the
// flying extra-moves badge and reports the selection in the world's state report.
std::vector<Handle<GameObject>> BuildBoostBar(World& world, GameObject& canvas,
                                              const Handle<GameObject>& limitMoves,
                                              const Handle<GameObject>& limitTime);

// The level-start popup's three pre-level boosts (packages, stripes, colour bomb) in a row
// centred on `parent`, drawn from `order` up; an owned one is chosen as soon as it shows.
void BuildPreLevelBoostButtons(World& world, GameObject& parent, int order = kBoostBarOrder);

}  // namespace lantaro
