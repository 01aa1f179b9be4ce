/*
 * Builds the two popups that close a level, one for success and one for failure, on the shared
 * popup frame. Plates are drawn one step above the frame's order and texts and marks two steps
 * above, so words stay on top of their plates. Labels whose value depends on the level start empty
 * or at "0" and have a component beside them, such as BestScore or Counter_. The buttons are bound
 * to methods of AnimationManager.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/Counter_.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scenes/LevelPopups.h"
#include "scenes/PopupFrame.h"
#include "scores/BestScore.h"
#include "scores/Offlineleadboard.h"
#include "scores/ScoreResultDisplay.h"

namespace lantaro {

namespace {

// The best score of the level, and under it the score board: the player's own best while no
// account is signed in; the online board's place stays empty until the online layer fills it.
void ScoreBoard(Scene& scene, PopupFrame& frame, float y) {
    GameObject& best = CanvasObject(scene, frame.panel, "BestScore", {0, y});
    AddText(best, "", 34, hud::kCaption, frame.order + 2);
    best.AddComponent<BestScore>();

    // The board hangs 75 below the best score: called with y = -65, it is centred at -140, and its
    // track of height 80 spans -180 to -100.
    GameObject& board = CanvasObject(scene, frame.panel, "ScoreBoard", {0, y - 75});
    AddPicture(board, "bar_track", {420, 80}, frame.order + 1);
    GameObject& offline = CanvasObject(scene, board, "Offline", {0, 0});
    PanelLine(scene, frame, offline, "You", texts::kYou, {-110, 0}, 34);
    GameObject& own = CanvasObject(scene, offline, "PlayerScore", {90, 0});
    TextLabel& ownScore = AddText(own, "", 38, hud::kGold, frame.order + 2);
    GameObject& online = CanvasObject(scene, board, "Leadboard", {0, 0}, false);
    // Gets the score label and both groups by handle. The offline group starts shown and the
    // online one hidden, which is the state for a player who is not signed in.
    board.AddComponentWith<Offlineleadboard>([&](Offlineleadboard& leadboard) {
        leadboard.playerScore = ownScore.HandleOf(&ownScore);
        leadboard.group = offline.handle();
        leadboard.LeadboardManager = online.handle();
    });
}

// A goal's line with its two marks, "TargetCheck<n>" shown when met and "TargetUnCheck<n>"
// when not.
void GoalMarks(Scene& scene, PopupFrame& frame, int n, float y) {
    const std::string index = std::to_string(n);
    AddPicture(CanvasObject(scene, frame.panel, "TargetCheck" + index, {-210, y}), "star_lit",
               {64, 64}, frame.order + 2);
    // Has the same place, size and order as the check mark, so one of the two has to be hidden for
    // the row to read properly.
    AddPicture(CanvasObject(scene, frame.panel, "TargetUnCheck" + index, {-210, y}), "marker_off",
               {64, 64}, frame.order + 2);
}

}  // namespace

// Rows run down from the centre line of a panel 820 high: stars at 160, caption at 60, score at 0,
// best score at -65 and the button at -285.
GameObject& BuildLevelCompletePopup(Scene& scene, GameObject& registry) {
    PopupFrame frame = BuildPopupFrame(scene, registry, "MenuComplete", texts::kLevelComplete,
                                       {560, 820}, kLevelPopupOrder);
    StarRow(scene, frame, 160);
    PanelLine(scene, frame, frame.panel, "ScoreCaption", texts::kScore, {0, 60}, 34);
    GameObject& score = CanvasObject(scene, frame.panel, "Score", {0, 0});
    AddText(score, "0", 64, hud::kGold, frame.order + 2);
    score.AddComponent<ScoreResultDisplay>();
    ScoreBoard(scene, frame, -65);
    // Named "Close" but labelled with kNext; it is bound to CloseMenu, as is the map button of the
    // failed popup.
    PopupButton(scene, frame, frame.panel, "Close", "button_green", texts::kNext, {0, -285},
                &AnimationManager::CloseMenu);
    return frame.popup;
}

GameObject& BuildLevelFailedPopup(Scene& scene, GameObject& registry) {
    PopupFrame frame = BuildPopupFrame(scene, registry, "MenuFailed", texts::kLevelFailed,
                                       {560, 700}, kLevelPopupOrder);
    GoalMarks(scene, frame, 1, 150);
    // Centred at 42 and wrapped at 415, the line spans about -165 to 249. That clears the mark,
    // whose right edge is at -178, and stays inside the panel's half width of 280.
    PanelLine(scene, frame, frame.panel, "TargetDescription1", {42, 150}, 34).wrapWidth = 415;
    // PanelLine gives back the label, so the object is found again by name; the name must match
    // the line above, as the result is used unchecked.
    frame.panel.Find("TargetDescription1")->AddComponent<Counter_>();
    // The second goal is the target score, so this row pairs the marks with a caption and a
    // number.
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
