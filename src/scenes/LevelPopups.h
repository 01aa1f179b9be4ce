#pragma once

namespace lantaro {

class GameObject;
class Scene;
class World;

// The popups around a level under the popup registry's object, each built hidden and
// registered: the level start, the level complete, the level failed, the continue offer and
// the boost info.
void BuildLevelPopups(World& world, GameObject& registry);

// The parts, each returning its popup.
GameObject& BuildLevelStartPopup(World& world, GameObject& registry);
GameObject& BuildLevelCompletePopup(Scene& scene, GameObject& registry);
GameObject& BuildLevelFailedPopup(Scene& scene, GameObject& registry);
GameObject& BuildContinueOfferPopup(Scene& scene, GameObject& registry);
// What the level-start popup's three boosts do, opened from its info button.
GameObject& BuildBoostInfoPopup(Scene& scene, GameObject& registry);

}  // namespace lantaro
