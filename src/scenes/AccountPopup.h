#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The settings' account row (Sign in, or Keep my progress for a guest, or the name, friend
// code and Sign out) and the account popup it opens, with its name and password fields.
void BuildAccountSettings(Scene& scene, GameObject& settingsPanel);

}  // namespace lantaro
