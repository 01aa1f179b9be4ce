/*
 * Assembles the buildings that stand by the map's nodes out of game objects, sprites and keyframe
 * clips. BuildMapBuilding makes the two forms and the building component, then passes that
 * component to BuildReward and BuildDecoration, which write their handles into it; the status is
 * set and the node linked once those are in place. The clip helpers nest: Keys makes a curve, Clip
 * gathers curves, Scaled drives both scale axes and Then chains one clip into another.
 * BuildBuildingShow works apart from these and prepares the burst and the overlay's clips on the
 * map's controller.
 */
#include "scenes/MapBuildingsScene.h"

#include <string>

#include "map/LevelsMap.h"
#include "map/MapBuilding.h"
#include "map/MapBuildingAnim.h"
#include "map/MapData.h"
#include "map/MapLevel.h"
#include "map/MapReward.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "scenes/WorldParts.h"

namespace lantaro {

namespace {

// Drawing order: behind the nodes (-17) like the gates, the reward in front of the avatar.
constexpr int kBuildingOrder = -18;
// The reward takes three orders from here: the bubble at -13, the icon at -12 and the count at
// -11. The unlock burst goes just below, at -14.
constexpr int kRewardOrder = -13;
constexpr float kRewardHeight = 1.15f;  // above the building's centre
constexpr float kGateRewardHeight = 1.3f;

AnimationCurve Keys(AnimatedProperty property, std::vector<Keyframe> keys) {
    return {property, std::move(keys)};
}

AnimationClip Clip(std::vector<AnimationCurve> curves, bool loop = false) {
    AnimationClip clip;
    clip.curves = std::move(curves);
    clip.loop = loop;
    return clip;
}

// The same keys go to both axes, so the picture keeps its proportions. They are copied into each
// curve, which is why the list is not moved.
AnimationClip Scaled(std::vector<Keyframe> keys, bool loop = false) {
    return Clip({Keys(AnimatedProperty::ScaleX, keys), Keys(AnimatedProperty::ScaleY, keys)}, loop);
}

// A clip that goes on into `next` when it ends, as an appearing thing settles into its loop.
AnimationClip Then(AnimationClip clip, Animation& animation, std::string next) {
    // The event holds a handle and tests it, so it does nothing if the player is gone when it
    // fires. The next clip is looked up by name only at that moment, so callers may add it after
    // this one, as both do here.
    Handle<Animation> player = animation.HandleOf(&animation);
    clip.events.push_back({clip.length(), [player, next = std::move(next)] {
                               if (player) {
                                   player->Play(next);
                               }
                           }});
    return clip;
}

void AddRewardClips(Animation& animation, float height) {
    animation.AddClip("MapRewardAppear",
                      Then(Scaled({{0, 0}, {0.35f, 1.2f}, {0.5f, 1}}), animation, "MapRewardIdle"));
    animation.AddClip("MapRewardIdle",
                      Clip({Keys(AnimatedProperty::LocalY,
                                 {{0, height}, {0.8f, height + 0.15f}, {1.6f, height}})},
                           true));
    // Rises by 1.6 in all while it swells to 1.4 and then shrinks to nothing. It has no follow-on
    // clip and ends at scale 0.
    animation.AddClip("MapRewardUnlocked",
                      Clip({Keys(AnimatedProperty::LocalY,
                                 {{0, height}, {0.5f, height + 0.6f}, {1.2f, height + 1.6f}}),
                            Keys(AnimatedProperty::ScaleX, {{0, 1}, {0.5f, 1.4f}, {1.2f, 0}}),
                            Keys(AnimatedProperty::ScaleY, {{0, 1}, {0.5f, 1.4f}, {1.2f, 0}})}));
}

void BuildReward(Scene& scene, GameObject& building, const MapBuildingData& data,
                 MapBuilding& owner) {
    // One height serves both the object's place and its clips, which keeps the two in agreement.
    const float height = data.isGate ? kGateRewardHeight : kRewardHeight;
    GameObject& reward = Child(scene, building, "Reward", {0, height, 0});
    Sprite(Child(scene, reward, "Bubble"), "map_reward_bubble", kRewardOrder, 0.95f);
    Sprite(Child(scene, reward, "Icon", {0, 0.06f, 0}), RewardPictureName(data.reward),
           kRewardOrder + 1, 0.5f);
    GameObject& count = Child(scene, reward, "RewardCount", {0.26f, -0.24f, 0});
    auto& label = count.AddComponent<TextLabel>("x" + std::to_string(data.rewardCount));
    label.sortingLayerName = "Default";
    label.sortingOrder = kRewardOrder + 2;
    label.fontSize = 26;
    label.outlineColor = {0.1f, 0.08f, 0.2f, 0.9f};
    AddRewardClips(reward.AddComponent<Animation>(), height);
    MapReward& component = reward.AddComponentWith<MapReward>([&](MapReward& r) {
        r.BuildingReward = data.reward;
        r.BuildingRewardCount = data.rewardCount;
    });
    // The building reaches its reward through this handle, which stays unset for a building whose
    // data gives no reward.
    owner.Reward = component.HandleOf(&component);
}

// What sets one decoration apart: its place relative to the building, its resting scale and the
// one curve that its loop moves.
struct Decoration {
    const char* picture;
    Vec3 at;
    float scale;
    AnimationCurve loop;
};

// Names other than "hammer" and "flag" fall through to the sparkle, so an unknown name still
// yields a decoration. Only the sparkle heeds `gate`, standing further out at 1.2, 0.7 instead of
// 0.62, 0.55.
Decoration DecorationOf(const std::string& name, bool gate) {
    if (name == "hammer") {
        return {"map_hammer",
                {-0.62f, 0.05f, 0},
                0.45f,
                Keys(AnimatedProperty::Rotation, {{0, 0}, {0.25f, 45}, {0.4f, -5}, {0.7f, 0}})};
    }
    // The curve narrows the flag from 0.5 to 0.38 and back. Its end keys equal the resting scale,
    // so a new scale has to be changed in both places.
    if (name == "flag") {
        return {"map_flag",
                {-0.5f, 0.72f, 0},
                0.5f,
                Keys(AnimatedProperty::ScaleX, {{0, 0.5f}, {0.5f, 0.38f}, {1, 0.5f}})};
    }
    return {"map_sparkle",
            {gate ? 1.2f : 0.62f, gate ? 0.7f : 0.55f, 0},
            0.4f,
            Keys(AnimatedProperty::Rotation, {{0, 0}, {1.2f, 90}})};
}

void BuildDecoration(Scene& scene, GameObject& building, const std::string& name, bool gate,
                     MapBuilding& owner) {
    const Decoration look = DecorationOf(name, gate);
    GameObject& object = Child(scene, building, "Decoration_" + name, look.at);
    Sprite(object, look.picture, kBuildingOrder, look.scale);
    auto& animation = object.AddComponent<Animation>();
    const float s = look.scale;
    // The loop keeps the decoration at its size on the axes it does not move.
    std::vector<AnimationCurve> curves{look.loop};
    // The hammer's loop turns it, so both axes get a single key at 0.45. The flag's loop already
    // moves ScaleX, so only ScaleY gets one, at 0.5; a second ScaleX curve would compete with the
    // first.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        if (look.loop.property != axis) {
            curves.push_back(Keys(axis, {{0, s}}));
        }
    }
    AnimationClip loop = Clip(std::move(curves), true);
    // Overshoots by 30 percent before settling: the flag grows from 0 to 0.65 at 0.3 seconds and
    // is back at 0.5 at 0.45, the size at which its loop begins.
    animation.AddClip("Appear",
                      Then(Scaled({{0, 0}, {0.3f, s * 1.3f}, {0.45f, s}}), animation, "Loop"));
    animation.AddClip("Loop", std::move(loop));
    animation.AddClip("Disappear", Scaled({{0, s}, {0.3f, 0}}));
    animation.AddClip("Hidden", Scaled({{0, 0}}));
    // These names must match the clips added above, since the component refers to them by name.
    MapBuildingAnim& decoration = object.AddComponentWith<MapBuildingAnim>([](MapBuildingAnim& d) {
        d.Appear = "Appear";
        d.Loop = "Loop";
        d.Disappear = "Disappear";
        d.Hidden = "Hidden";
    });
    owner.BuildingAnims.push_back(decoration.HandleOf(&decoration));
}

}  // namespace

// The node's Number has to be set before this call, as it names the building's object. `data.form`
// picks the pictures: the finished one is "map_building_" with the form, and the unfinished one
// adds "_locked".
void BuildMapBuilding(Scene& scene, GameObject& area, const MapBuildingData& data, Vec2 at,
                      MapLevel& node) {
    GameObject& building = Child(scene, area, "Building" + std::to_string(node.Number), at);
    const std::string picture = "map_building_" + data.form;
    const float scale = data.isGate ? 0.9f : 1;
    GameObject& locked = Child(scene, building, "Locked");
    Sprite(locked, picture + "_locked", kBuildingOrder, scale);
    GameObject& unlocked = Child(scene, building, "Unlocked");
    Sprite(unlocked, picture, kBuildingOrder, scale);
    MapBuilding& component = building.AddComponentWith<MapBuilding>([&](MapBuilding& b) {
        b.buildingLocked = locked.handle();
        b.buildingUnlocked = unlocked.handle();
        b.isGate = data.isGate;
    });
    if (data.reward != BuildingRewardType::none) {
        BuildReward(scene, building, data, component);
    }
    for (const std::string& name : data.decorations) {
        BuildDecoration(scene, building, name, data.isGate, component);
    }
    // Comes after the forms, reward and decorations are linked, so that the status is applied to a
    // complete building.
    component.SetStatus(BuildingStatus::neutral);
    node.Building = component.HandleOf(&component);
}

void BuildBuildingShow(Scene& scene, GameObject& map, LevelsMap& levels) {
    GameObject& burst = Child(scene, map, "ParticleBuildingUnlock", {0, 0, 0});
    Sprite(burst, "map_burst", kRewardOrder - 1);
    auto& animation = burst.AddComponent<Animation>();
    // The burst stops growing at 1.2 seconds and has faded out at 1.4, while the rotation keys run
    // on to 2, so the clip outlasts what can be seen of it.
    animation.AddClip("Burst",
                      Clip({Keys(AnimatedProperty::ScaleX, {{0, 0.4f}, {1.2f, 2.6f}}),
                            Keys(AnimatedProperty::ScaleY, {{0, 0.4f}, {1.2f, 2.6f}}),
                            Keys(AnimatedProperty::Rotation, {{0, 0}, {2, 60}}),
                            Keys(AnimatedProperty::Alpha, {{0, 1}, {0.6f, 1}, {1.4f, 0}})}));
    // The clip is named to play on enable and the object is then switched off, so switching it on
    // later is what starts the burst.
    animation.playOnEnable = "Burst";
    burst.SetActive(false);
    levels.ParticleBuildingUnlock = burst.handle();

    // The map's top bar leaves the screen while a building is finished.
    if (GameObject* overlay = levels.CanvasMapObject.get()) {
        // The bar's present height is built into both clips, so this must run while the bar is at
        // rest. With y at 600 it leaves to 800 in 0.4 seconds and returns from 800 to 600.
        const float y = overlay->transform().localPosition.y;
        auto& player = overlay->AddComponent<Animation>();
        player.AddClip("CanvasMap_Disappear",
                       Clip({Keys(AnimatedProperty::LocalY, {{0, y}, {0.4f, y + 200}})}));
        player.AddClip("CanvasMap_Appear",
                       Clip({Keys(AnimatedProperty::LocalY, {{0, y + 200}, {0.4f, y}})}));
    }
}

}  // namespace lantaro
