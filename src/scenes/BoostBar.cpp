/*
 * Builds the boost buttons for play and for the screen before a level, along with the badge effect
 * for extra moves or time and a state report. Both sets come from BuildBoostButton, which stacks a
 * button's pictures in layers and sends presses to its BoostIcon. Object names tie the parts
 * together: a button is named after its boost type, and the badge effect finds two of them by
 * those names, so the bar must be filled first.
 */
#include "scenes/BoostBar.h"

#include <string>

#include "level/BoostIcon.h"
#include "level/ExtraMoves.h"
#include "level/LevelManager.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/StateReport.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "scenes/CanvasParts.h"
#include "scenes/HudPauseButton.h"
#include "scenes/PressAction.h"

namespace lantaro {

namespace {

constexpr float kButtonSize = 124;
constexpr float kSpacing = 150;
constexpr float kBarY = -560;  // the band between the board and the bottom edge
// In play the row also holds the pause button at its left end, where a thumb finds it; the
// boosts close up to its right and their badges stay inside the 720-unit canvas.
constexpr float kPauseSize = 100;
constexpr float kPauseX = -300;
constexpr float kInLevelSpacing = 140;
constexpr float kInLevelCentre = 60;

// A decoration that lets the pointer through to the button under it.
Image& Decoration(GameObject& object, std::string picture, Vec2 size, int order) {
    Image& image = AddPicture(object, std::move(picture), size, order);
    image.raycastTarget = false;
    return image;
}

// A short pulse of the button's scale.
AnimationClip Pulse(float peak, float length) {
    // Goes from 1 to the peak at half time and back: Pulse(1.15, 0.3) reaches 1.15 at 0.15 seconds
    // and 1 again at 0.3. Ending at 1 leaves the button at its normal size.
    AnimationClip clip;
    for (const AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.curves.push_back({axis, {{0, 1}, {length / 2, peak}, {length, 1}}});
    }
    return clip;
}

void AddButtonClips(Animation& animation) {
    // With a peak of 1 this clip doesn't move; it holds the scale at 1, which undoes whatever size
    // an interrupted pulse left.
    animation.AddClip("BoostIdle", Pulse(1, 0.1f));
    animation.AddClip("BoostSelected", Pulse(1.15f, 0.3f));
    animation.AddClip("BoostActivated", Pulse(1.25f, 0.4f));
}

// Runs when the report is asked for, possibly with no level present; then it holds only
// "selected": "None".
nlohmann::json BoostReport() {
    nlohmann::json report = {{"selected", "None"}};
    if (const LevelManager* lm = LevelManager::THIS()) {
        report["selected"] = BoostTypeName(lm->SelectedBoost());
        nlohmann::json locked = nlohmann::json::array();
        for (const Handle<GameObject>& button : lm->InGameBoosts) {
            const GameObject* object = button.get();
            const BoostIcon* icon = object ? object->GetComponent<BoostIcon>() : nullptr;
            // Hidden buttons are skipped, so of two that share a slot, an inactive one is not
            // listed as locked.
            if (icon && object->activeInHierarchy() && icon->IsLocked()) {
                locked.push_back(object->name());
            }
        }
        report["locked"] = locked;
        report["preLevel"] = {{"Packages", lm->BoostPackage},
                              {"Stripes", lm->BoostStriped},
                              {"Colorful_bomb", lm->BoostColorfullBomb}};
    }
    return report;
}

void BuildExtraMovesBadge(Scene& scene, GameObject& canvas, const Handle<GameObject>& moves,
                          const Handle<GameObject>& time, GameObject& bar) {
    // ExtraMoves sits on the outer object and the picture on an inner one that starts inactive, so
    // hiding the picture doesn't switch off the component that runs it.
    GameObject& effect = CanvasObject(scene, canvas, "ExtraMovesEffect", {0, 0});
    GameObject& badge = CanvasObject(scene, effect, "ExtraBoost", {0, 0}, false);
    Image& picture = Decoration(badge, "", {kButtonSize, kButtonSize}, kBoostBarOrder + 10);
    Animation& animation = badge.AddComponent<Animation>();
    effect.AddComponentWith<ExtraMoves>([&](ExtraMoves& e) {
        e.ExtraBoost = picture.HandleOf(&picture);
        e.anim = animation.HandleOf(&animation);
        e.MoveBoost = BoostPictureName(BoostType::ExtraMoves);
        e.TimeBoost = BoostPictureName(BoostType::ExtraTime);
        // Both lookups are used unchecked, so the bar must already hold buttons with exactly these
        // names.
        e.BoostMoves = bar.Find("BoostExtraMoves")->handle();
        e.BoostTime = bar.Find("BoostExtraTime")->handle();
        e.LimitMoves = moves;
        e.LimitTime = time;
    });
}

}  // namespace

// Layers count up from `order`: plate, sign at +1, count and check at +2, the number at +3, plus
// at +4 and lock at +5. Anything drawn near a button should leave those five steps free.
GameObject& BuildBoostButton(Scene& scene, GameObject& parent, BoostType type, Vec2 at, int order) {
    GameObject& root = CanvasObject(scene, parent, "Boost" + std::string(BoostTypeName(type)), at);
    AddPicture(root, "boost_plate", {kButtonSize, kButtonSize}, order);
    Decoration(CanvasObject(scene, root, "Sign", {0, 0}), BoostPictureName(type),
               {kButtonSize * 0.72f, kButtonSize * 0.72f}, order + 1);

    GameObject& indicator = CanvasObject(scene, root, "Indicator", {0, 0});
    // The badge centre is 124 * 0.36 = 44.6 from the middle and the badge is 49.6 wide, so it
    // reaches 69.4, about 7 past the plate's edge at 62. Neighbours need that room.
    const Vec2 corner{kButtonSize * 0.36f, -kButtonSize * 0.36f};
    const Vec2 badgeSize{kButtonSize * 0.4f, kButtonSize * 0.4f};
    GameObject& badge = CanvasObject(scene, indicator, "Image", corner);
    GameObject& count = CanvasObject(scene, badge, "BoostCount", {0, 0});
    Decoration(count, "boost_count", badgeSize, order + 2);
    AddText(count, "0", 30, Color::White(), order + 3);
    // The check, the plus and the lock start inactive while the count starts active, so a new
    // button looks unlocked and shows "0" until its state is applied.
    Decoration(CanvasObject(scene, badge, "Check", {0, 0}, false), "boost_check", badgeSize,
               order + 2);
    Decoration(CanvasObject(scene, indicator, "Plus", corner, false), "boost_plus", badgeSize,
               order + 4);
    Decoration(CanvasObject(scene, root, "Lock", {0, 0}, false), "boost_lock",
               {kButtonSize, kButtonSize}, order + 5);

    Animation& animation = root.AddComponent<Animation>();
    AddButtonClips(animation);
    Button& button = root.AddComponent<Button>();
    button.clickSound = false;  // the boost's own sounds play instead
    BoostIcon& icon = root.AddComponentWith<BoostIcon>([&](BoostIcon& i) {
        i.boostType = type;
        i.BoostButton = button.HandleOf(&button);
    });
    // The press looks the icon up through a handle and does nothing if it has gone.
    root.AddComponent<PressAction>([pressed = icon.HandleOf(&icon)] {
        if (BoostIcon* target = pressed.get()) {
            target->ActivateBoost();
        }
    });
    return root;
}

std::vector<Handle<GameObject>> BuildBoostBar(World& world, GameObject& canvas,
                                              const Handle<GameObject>& limitMoves,
                                              const Handle<GameObject>& limitTime) {
    Scene& scene = world.scene();
    GameObject& bar = CanvasObject(scene, canvas, "BoostBar", {0, kBarY});
    std::vector<Handle<GameObject>> buttons;
    // Extra moves and extra time share slot -1.5, so only one of them should be visible in a
    // level.
    const struct {
        BoostType type;
        float slot;
    } kButtons[] = {{BoostType::ExtraMoves, -1.5f},
                    {BoostType::ExtraTime, -1.5f},
                    {BoostType::Bomb, -0.5f},
                    {BoostType::Random_color, 0.5f},
                    {BoostType::Hand, 1.5f}};
    BuildPauseButton(scene, bar, {kPauseX, 0}, kPauseSize, kBoostBarOrder);
    for (const auto& [type, slot] : kButtons) {
        // Slots land at x = -150, -10, 130 and 270. The last button's badge ends near 339, inside
        // the canvas edge at 360, and the first plate starts at -212, clear of the pause button's
        // edge at -250.
        const Vec2 at{kInLevelCentre + slot * kInLevelSpacing, 0};
        buttons.push_back(BuildBoostButton(scene, bar, type, at).handle());
    }
    // Has to follow the loop, which creates the two buttons this call finds by name.
    BuildExtraMovesBadge(scene, canvas, limitMoves, limitTime, bar);
    StateReport::Of(world).Set("boost", BoostReport);
    return buttons;
}

void BuildPreLevelBoostButtons(World& world, GameObject& parent, int order) {
    float slot = -1;
    for (const BoostType type :
         {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) {
        // The three stand at x = -150, 0 and 150. No handles are returned and no report is set,
        // unlike for the bar in play.
        BuildBoostButton(world.scene(), parent, type, {slot * kSpacing, 0}, order);
        slot += 1;
    }
}

}  // namespace lantaro
