#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The popups of the menus under the popup registry's object, closed and registered: settings
// (with the language popup and the credits), the rating request with its two follow-ups, the
// feedback form and the paged help.
void BuildMenuPopups(Scene& scene, GameObject& registry);

}  // namespace lantaro
