#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/Counter_.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LevelPopups.h"
#include "scenes/PopupFrame.h"
#include "scores/ScoreResultDisplay.h"

namespace lantaro {

GameObject& BuildLevelCompletePopup(Scene& scene, GameObject& registry) {
    PopupFrame frame = BuildPopupFrame(scene, registry, "MenuComplete", texts::kLevelComplete,
                                       {560, 700}, kLevelPopupOrder);
    StarRow(scene, frame, 150);
    PanelLine(scene, frame, frame.panel, "ScoreCaption", texts::kScore, {0, 20}, 34);
    GameObject& score = CanvasObject(scene, frame.panel, "Score", {0, -40});
    AddText(score, "0", 64, hud::kGold, frame.order + 2);
    score.AddComponent<ScoreResultDisplay>();
    PopupButton(scene, frame, frame.panel, "Close", "button_green", texts::kNext, {0, -220},
                &AnimationManager::CloseMenu);
    return frame.popup;
}

namespace {

// A goal's line with its two marks, "TargetCheck<n>" shown when met and "TargetUnCheck<n>"
// when not.
void GoalMarks(Scene& scene, PopupFrame& frame, int n, float y) {
    const std::string index = std::to_string(n);
    AddPicture(CanvasObject(scene, frame.panel, "TargetCheck" + index, {-200, y}), "star_lit",
               {64, 64}, frame.order + 2);
    AddPicture(CanvasObject(scene, frame.panel, "TargetUnCheck" + index, {-200, y}), "marker_off",
               {64, 64}, frame.order + 2);
}

}  // namespace

GameObject& BuildLevelFailedPopup(Scene& scene, GameObject& registry) {
    PopupFrame frame = BuildPopupFrame(scene, registry, "MenuFailed", texts::kLevelFailed,
                                       {560, 700}, kLevelPopupOrder);
    GoalMarks(scene, frame, 1, 150);
    PanelLine(scene, frame, frame.panel, "TargetDescription1", {30, 150}, 36);
    frame.panel.Find("TargetDescription1")->AddComponent<Counter_>();
    GoalMarks(scene, frame, 2, 50);
    PanelLine(scene, frame, frame.panel, "ScoreCaption", texts::kScore, {-80, 50}, 36);
    GameObject& target = CanvasObject(scene, frame.panel, "TargetScore", {90, 50});
    AddText(target, "", 40, hud::kGold, frame.order + 2);
    target.AddComponent<Counter_>();
    PopupButton(scene, frame, frame.panel, "Play", "button_green", texts::kRetry, {0, -90},
                &AnimationManager::Play);
    PopupButton(scene, frame, frame.panel, "Close", "button_red", texts::kMap, {0, -235},
                &AnimationManager::CloseMenu);
    return frame.popup;
}

}  // namespace lantaro
