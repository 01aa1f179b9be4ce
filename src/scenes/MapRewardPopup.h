#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The map reward popup "MapReward" under the popup registry's object, registered as its
// UIMapReward: the reward with its count and the button that takes it, and below, "or" the
// doubled count for an advert. Built hidden.
GameObject& BuildMapRewardPopup(Scene& scene, GameObject& registry);

}  // namespace lantaro
