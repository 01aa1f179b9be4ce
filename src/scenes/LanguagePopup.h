#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The language popup "Language" under the popup registry's object: a dimmed screen under a
// panel with its title, one button per language (named after it: ENGLISH, FRENCH, ...) with
// the tick on the current one, and Close. Built hidden.
GameObject& BuildLanguagePopup(Scene& scene, GameObject& registry);

}  // namespace lantaro
