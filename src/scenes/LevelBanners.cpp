/*
 * Creates the level's banners on the canvas, each under an inactive root whose children are left
 * active, so switching the root on brings up the whole banner. They are looked up by name, which
 * makes the object names part of the contract with the level controller. The praise captions are
 * also handed back as handles, since one of them is picked at random.
 */
#include "scenes/LevelBanners.h"

#include "platform/CanvasFit.h"
#include "platform/GameObject.h"
#include "platform/TextLabel.h"
#include "progress/AnimationManager.h"
#include "progress/Counter_.h"
#include "progress/MovesLabel.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"

namespace lantaro {

namespace {

constexpr float kBannerSize = 84;
constexpr int kBannerOrder = 20;  // above the panel and everything on the board
// The canvas is never narrower than its reference width; the rim and a margin stay clear.
constexpr float kBannerWidth = CanvasFit::kReference.x - 2 * 40;

// Gives a banner its common size and draw order, and wraps it at kBannerWidth so that a long
// translation breaks into lines instead of running past the canvas.
TextLabel& Words(GameObject& object, TextId text, Color color) {
    TextLabel& words = AddText(object, text, kBannerSize, color, kBannerOrder);
    words.wrapWidth = kBannerWidth;
    return words;
}

}  // namespace

std::vector<Handle<GameObject>> BuildLevelBanners(Scene& scene, GameObject& canvas) {
    // The target preview: the level's goal over the empty board until the board comes in.
    GameObject& preview = CanvasObject(scene, canvas, "PrePlay", {0, 0}, false);
    preview.AddComponent<AnimationManager>();
    AddText(CanvasObject(scene, preview, "Caption", {0, 60}), texts::kGoal, 56, hud::kCaption,
            kBannerOrder);
    // Starts empty, with a Counter_ beside the label; the failed popup has an object of the same
    // name built the same way.
    GameObject& goal = CanvasObject(scene, preview, "TargetDescription1", {0, -20});
    AddText(goal, "", 64, hud::kGold, kBannerOrder);
    goal.AddComponent<Counter_>();
    GameObject& noMatches = CanvasObject(scene, canvas, "NoMoreMatches", {0, 0}, false);
    noMatches.AddComponent<AnimationManager>();
    Words(noMatches, texts::kNoMoreMatches, Color::White());

    GameObject& failed = CanvasObject(scene, canvas, "FailedLabel", {0, 0}, false);
    GameObject& outOfMoves = CanvasObject(scene, failed, "OutOfMoves", {0, 0});
    Words(outOfMoves, texts::kOutOfMoves, {1, 0.45f, 0.40f, 1});
    GameObject& outOfTime = CanvasObject(scene, failed, "OutOfTime", {0, 0});
    Words(outOfTime, texts::kOutOfTime, {1, 0.45f, 0.40f, 1});
    // Sits on the canvas and not on the failed banner, which starts inactive, and reaches the two
    // captions by handle. Both captions lie on the same spot, so showing them together would
    // overlap them.
    auto& limitWords = canvas.AddComponent<MovesLabel>();
    limitWords.limitMoves = outOfMoves.handle();
    limitWords.limitTime = outOfTime.handle();

    Words(CanvasObject(scene, canvas, "CompleteLabel", {0, 0}, false), texts::kLevelComplete,
          hud::kGold);
    Words(CanvasObject(scene, canvas, "PreCompleteBanner", {0, 0}, false), texts::kWellDone,
          hud::kGold);

    std::vector<Handle<GameObject>> praise;
    int n = 0;
    for (const TextId words : texts::kPraise) {
        // The counter is raised before use, so the names run from gratzWord1 to gratzWord4, and
        // index 0 of the result is gratzWord1.
        GameObject& caption =
            CanvasObject(scene, canvas, "gratzWord" + std::to_string(++n), {0, 120}, false);
        caption.AddComponentWith<AnimationManager>([](AnimationManager& popup) {
            popup.openingSeconds = 1.0f;  // on screen for a second, then it hides
        });
        Words(caption, words, hud::kGold);
        praise.push_back(caption.handle());
    }
    return praise;
}

}  // namespace lantaro
