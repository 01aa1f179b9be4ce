#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/Counter_.h"
#include "progress/MenuPlay.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LevelPopups.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

GameObject& BuildLevelStartPopup(Scene& scene, GameObject& registry) {
    PopupFrame frame =
        BuildPopupFrame(scene, registry, "MenuPlay", "", {560, 760}, kLevelPopupOrder);
    GameObject& level = CanvasObject(scene, frame.panel, "LevelFull", {0, 314});
    AddText(level, "", 56, hud::kGold, frame.order + 2);
    level.AddComponent<Counter_>();

    const std::array<GameObject*, 3> stars = StarRow(scene, frame, 100);
    frame.popup.AddComponentWith<MenuPlay>([&](MenuPlay& menu) {
        menu.Star1 = stars[0]->handle();
        menu.Star2 = stars[1]->handle();
        menu.Star3 = stars[2]->handle();
    });

    GameObject& goal = CanvasObject(scene, frame.panel, "Goal", {0, -30});
    PanelLine(scene, frame, goal, "Caption", texts::kGoal, {0, 30}, 34);
    PanelLine(scene, frame, goal, "TargetDescription1", "", {0, -20}, 40);
    goal.Find("TargetDescription1")->AddComponent<Counter_>();

    // The three pre-level boosts the player may take into the level; their buttons are added
    // here by the boost bar's builder, which places the chosen ones on the board.
    CanvasObject(scene, frame.panel, "Boosts", {0, -150});

    PopupButton(scene, frame, frame.panel, "Play", "button_green", texts::kPlay, {0, -270},
                &AnimationManager::Play);
    return frame.popup;
}

}  // namespace lantaro
