#include "scenes/LevelHud.h"

#include <string>

#include "level/BlockCount.h"
#include "level/IngredientCount.h"
#include "level/LimitMoves.h"
#include "level/LimitTime.h"
#include "level/ProgressBarScript.h"
#include "level/ScoreTargetCount.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progress/MovesLabel.h"
#include "scenes/CanvasParts.h"
#include "scenes/InterfaceTexts.h"
#include "scores/ScoreDisplay.h"

namespace lantaro {

namespace {

// Canvas layout: the panel hugs the top edge above the board; three columns of 210 units.
constexpr Vec2 kPanelAt{0, 528};
constexpr Vec2 kPanelSize{700, 210};
constexpr float kColumn = 245;
constexpr float kColumnWidth = 170;  // inside the column's dividers and the panel's rim
constexpr float kCaptionY = 62;
constexpr float kCaptionSize = 28;
constexpr Vec2 kBarSize{240, 30};  // its end star clear of the dividers at 140
constexpr float kStarSize = 46;

void Caption(Scene& scene, GameObject& parent, TextId text) {
    AddText(CanvasObject(scene, parent, "Caption", {0, kCaptionY}), text, kCaptionSize,
            hud::kCaption);
}

// One limit display: a caption and the number its component keeps up to date.
template <class Limit>
GameObject& LimitDisplay(Scene& scene, GameObject& panel, const char* name, TextId caption,
                         float fontSize) {
    GameObject& display = CanvasObject(scene, panel, name, {-kColumn, 0});
    Caption(scene, display, caption);
    TextLabel& number =
        AddText(CanvasObject(scene, display, "Value", {0, -8}), "", fontSize, Color::White());
    display.AddComponent<Limit>().txt = number.HandleOf(&number);
    return display;
}

std::array<Handle<GameObject>, 3> StarBar(Scene& scene, GameObject& column) {
    const Vec2 at{0, -60};
    AddPicture(CanvasObject(scene, column, "BarTrack", at), "bar_track", kBarSize);
    GameObject& bar = CanvasObject(scene, column, "StarBar", at);
    AddPicture(bar, "bar_fill", kBarSize, 2);
    auto& script = bar.AddComponentWith<ProgressBarScript>([](ProgressBarScript& s) {
        s.markerInset = kStarSize / 2;    // a star never sticks out past the bar's ends
        s.markerSpacing = kStarSize + 8;  // nor touches its neighbour
    });
    std::array<Handle<GameObject>, 3> effects;
    for (std::size_t i = 0; i < 3; ++i) {
        // The last star sits at the end of the bar; the controller places the first two.
        const float x = i == 2 ? kBarSize.x / 2 : 0;
        GameObject& marker = CanvasObject(scene, bar, "Star" + std::to_string(i + 1), {x, 0});
        AddPicture(marker, "star_marker", {kStarSize, kStarSize}, 3);
        GameObject& lit =
            CanvasObject(scene, marker, "Star" + std::to_string(i + 1) + "Anim", {0, 0}, false);
        AddPicture(lit, "star_lit", {kStarSize * 1.15f, kStarSize * 1.15f}, 4);
        script.stars[i] = marker.handle();
        effects[i] = lit.handle();
    }
    return effects;
}

// A goal slot: its picture (set when the level's goal is known) and the count below it.
TextLabel& GoalSlot(Scene& scene, GameObject& parent, const char* name, Vec2 at,
                    std::string picture) {
    GameObject& slot = CanvasObject(scene, parent, name, at);
    AddPicture(slot, std::move(picture), {72, 72});
    return AddText(CanvasObject(scene, slot, "Count", {0, -50}), "", 40, Color::White(), 3);
}

}  // namespace

LevelHud BuildLevelHud(Scene& scene, GameObject& canvas) {
    GameObject& panel = CanvasObject(scene, canvas, "TopPanel", kPanelAt);
    AddPicture(panel, "hud_panel", kPanelSize, 0);

    GameObject& moves = LimitDisplay<LimitMoves>(scene, panel, "Moves", texts::kMoves, 68);
    GameObject& time = LimitDisplay<LimitTime>(scene, panel, "Time", texts::kTime, 52);
    auto& switcher = canvas.AddComponent<MovesLabel>();
    switcher.limitMoves = moves.handle();
    switcher.limitTime = time.handle();

    GameObject& scoreColumn = CanvasObject(scene, panel, "Score", {0, 0});
    Caption(scene, scoreColumn, texts::kScore);
    GameObject& score = CanvasObject(scene, scoreColumn, "Value", {0, 6});
    AddText(score, "0", 50, Color::White());
    score.AddComponent<ScoreDisplay>();
    const auto effects = StarBar(scene, scoreColumn);

    GameObject& goal = CanvasObject(scene, panel, "Goal", {kColumn, 0});
    Caption(scene, goal, texts::kGoal);
    GameObject& ingr = CanvasObject(scene, goal, "Ingr", {0, 0}, false);
    TextLabel& first = GoalSlot(scene, ingr, "Ingr1", {-48, 6}, "");
    TextLabel& second = GoalSlot(scene, ingr, "Ingr2", {48, 6}, "");
    ingr.AddComponentWith<IngredientCount>([&](IngredientCount& counts) {
        counts.Ingredient1 = first.HandleOf(&first);
        counts.Ingredient2 = second.HandleOf(&second);
    });

    GameObject& blocks = CanvasObject(scene, goal, "Blocks", {0, 0}, false);
    TextLabel& blockCount = GoalSlot(scene, blocks, "Block", {0, 6}, "block");
    blocks.AddComponent<BlockCount>().txt = blockCount.HandleOf(&blockCount);

    GameObject& scoreTarget = CanvasObject(scene, goal, "ScoreTarget", {0, 0}, false);
    TextLabel& targetValue =
        AddText(CanvasObject(scene, scoreTarget, "Value", {0, -4}), "", 50, hud::kGold);
    // A level maker's target can run to seven digits: it shrinks inside the goal column.
    targetValue.wrapWidth = kColumnWidth;
    scoreTarget.AddComponent<ScoreTargetCount>().txt = targetValue.HandleOf(&targetValue);

    return LevelHud{.ingr = ingr.handle(),
                    .blocks = blocks.handle(),
                    .scoreTarget = scoreTarget.handle(),
                    .starEffects = effects};
}

}  // namespace lantaro
