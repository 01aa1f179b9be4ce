#include "scenes/HudPauseButton.h"

#include "level/PauseButton.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scenes/CanvasParts.h"

namespace lantaro {

GameObject& BuildPauseButton(Scene& scene, GameObject& parent, Vec2 at, float size, int order) {
    GameObject& object = CanvasObject(scene, parent, "Pause", at);
    AddPicture(object, "button_round", {size, size}, order);
    AddPicture(CanvasObject(scene, object, "Sign", {0, 0}), "sign_pause", {size, size}, order + 1)
        .raycastTarget = false;
    // The pause menu's own opening sound plays, as after the back key.
    object.AddComponent<Button>().clickSound = false;
    object.AddComponent<PauseButton>();
    return object;
}

}  // namespace lantaro
