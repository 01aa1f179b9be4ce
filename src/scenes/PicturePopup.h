#pragma once

namespace lantaro {

class GameObject;
class Scene;

// The picture popup under a scene's popup registry (CanvasGlobal::UIPicture): the generated
// pictures to choose from and how to use one's own.
void BuildPicturePopup(Scene& scene, GameObject& registry);

// The settings' Picture button, opening the picture popup, beside Rate us.
void AddPictureButton(Scene& scene, GameObject& settingsPanel);

// The player's own picture, a small round portrait in the map's avatar.
void AddOwnPortrait(Scene& scene, GameObject& avatar, int order);

}  // namespace lantaro
