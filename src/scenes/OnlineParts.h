#pragma once

namespace lantaro {

class GameObject;
class Scene;
class World;

// The online layer's parts of the level scene: the friends' pictures on the map (and their
// template "Prefabs/FriendAvatar") and the leaderboard with Share and Like on the
// level-complete popup. Built whether or not a backend is used: offline they stay empty.
void BuildOnlineParts(World& world, GameObject& map);

// The popup asking which progress to keep, under a scene's popup registry.
void BuildProgressOfferPopup(Scene& scene, GameObject& registry);

// The settings' Sign in and Sign out buttons, when the game plays with a backend.
void AddAccountButtons(Scene& scene, GameObject& settingsPanel);

}  // namespace lantaro
