#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The pause menu "MenuPause" under the popup registry's object: a dimmed screen under a
// panel with its title, the sound and music switches, Continue and BackToMap. Built hidden.
GameObject& BuildPausePopup(Scene& scene, GameObject& registry);

}  // namespace lantaro
