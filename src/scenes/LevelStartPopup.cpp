/*
 * Assembles the level-start popup inside a shared PopupFrame: the level number, the star row, the
 * goal, the boosts and the Play button. The frame supplies the panel that the parts hang from and
 * the base drawing order they are layered on, so offsets such as order + 2 keep their place if
 * that base changes.
 */
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progress/AnimationManager.h"
#include "progress/Counter_.h"
#include "progress/MenuPlay.h"
#include "scenes/BoostBar.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LevelPopups.h"
#include "scenes/PopupFrame.h"

namespace lantaro {

GameObject& BuildLevelStartPopup(World& world, GameObject& registry) {
    Scene& scene = world.scene();
    PopupFrame frame =
        BuildPopupFrame(scene, registry, "MenuPlay", std::nullopt, {560, 760}, kLevelPopupOrder);
    GameObject& level = CanvasObject(scene, frame.panel, "LevelFull", {0, 314});
    AddText(level, "", 56, hud::kGold, frame.order + 2);
    level.AddComponent<Counter_>();

    const std::array<GameObject*, 3> stars = StarRow(scene, frame, 115);
    // MenuPlay gets its stars as three separate handles, in the order of the array that StarRow
    // returns.
    frame.popup.AddComponentWith<MenuPlay>([&](MenuPlay& menu) {
        menu.Star1 = stars[0]->handle();
        menu.Star2 = stars[1]->handle();
        menu.Star3 = stars[2]->handle();
    });

    GameObject& goal = CanvasObject(scene, frame.panel, "Goal", {0, 10});
    PanelLine(scene, frame, goal, "Caption", texts::kGoal, {0, 30}, 34);
    PanelLine(scene, frame, goal, "TargetDescription1", {0, -20}, 40);
    // The line is looked up again by the name given to PanelLine just above, so the two strings
    // must stay the same.
    goal.Find("TargetDescription1")->AddComponent<Counter_>();

    // The three pre-level boosts the player may take into the level, placed on the board once
    // it is filled.
    // The row gives way to the left for the "?" at its end, clear of the last boost's badge.
    GameObject& boosts = CanvasObject(scene, frame.panel, "Boosts", {-40, -125});
    BuildPreLevelBoostButtons(world, boosts, frame.order + 1);
    // The button has no caption of its own; the "?" is a separate text object under it.
    Button& info = PopupButton(scene, frame, frame.panel, "ShowInfo", "button_round", std::nullopt,
                               {212, -125}, &AnimationManager::ShowInfo, {56, 56});
    AddText(CanvasObject(scene, info.gameObject(), "Sign", {0, 2}), "?", 36, Color::White(),
            frame.order + 2);

    PopupButton(scene, frame, frame.panel, "Play", "button_green", texts::kPlayLevel, {0, -285},
                &AnimationManager::Play);
    // The popup's root is returned, not its panel, so hiding it through UIMenuPlay takes the whole
    // frame away.
    return frame.popup;
}

}  // namespace lantaro
