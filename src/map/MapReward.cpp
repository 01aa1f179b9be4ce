/*
 * Shows a building's reward while the building is locked and hands it out on completion. SetStatus
 * applies a state directly, while RevealStatus plays the change and leads to GetReward. That
 * method records the reward in statics shared with the popup, saves it as pending, then schedules
 * the popup, which reads the statics when it is enabled.
 */
#include "map/MapReward.h"

#include "map/LevelsMap.h"
#include "map/PendingMapReward.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "progress/CanvasGlobal.h"

namespace lantaro {

namespace {

constexpr double kPopupDelay = 1.5;  // seconds: the unlocked animation plays first

struct CurrentReward {
    BuildingRewardType type = BuildingRewardType::none;
    std::int32_t count = 0;
};

// Returned by reference, so the popup can clear the same values that GetReward writes.
CurrentReward& Current() {
    return World::Current().statics().Get<CurrentReward>();
}

}  // namespace

// The body touches no member of this reward, which lets LevelsMap run it on after the reward has
// gone. Keep it that way.
Routine MapReward::OpenPopupAfter(double seconds) {
    co_await WaitSeconds(seconds);
    CanvasGlobal::Show(CanvasGlobal::Instance().UIMapReward);
}

BuildingRewardType& MapReward::CurrentBuildingReward() {
    return Current().type;
}
std::int32_t& MapReward::CurrentBuildingRewardCount() {
    return Current().count;
}

void MapReward::OnCreate() {
    Animation* animator = gameObject().GetComponent<Animation>();
    animator_ = animator ? animator->HandleOf(animator) : Handle<Animation>{};
}

void MapReward::Play(const char* clip) {
    if (Animation* animator = animator_.get()) {
        animator->Play(clip);
    }
}

void MapReward::Show(bool toggle) {
    if (Animation* animator = animator_.get(); animator && animator->enabled() != toggle) {
        animator->SetEnabled(toggle);
    }
    for (GameObject* child : gameObject().children()) {
        if (child->activeSelf() != toggle) {
            child->SetActive(toggle);
        }
    }
}

void MapReward::Appear() {
    Play("MapRewardAppear");
}

void MapReward::PlayIdle() {
    Play("MapRewardIdle");
}

void MapReward::SetStatus(BuildingStatus status) {
    // A completed building set directly shows no reward, since nothing is being handed out.
    Show(status == BuildingStatus::locked);
    if (status == BuildingStatus::locked) {
        PlayIdle();
    }
}

void MapReward::RevealStatus(BuildingStatus status) {
    // Unlike SetStatus, this keeps the children on for a completed building, because the unlocked
    // clip still has to play on them.
    Show(status != BuildingStatus::neutral);
    if (status == BuildingStatus::locked) {
        Appear();
    } else if (status == BuildingStatus::completed) {
        GetReward();
    }
}

void MapReward::GetReward() {
    // Written before the popup is scheduled; with a type of none or a count of zero the popup
    // would switch itself off.
    CurrentBuildingReward() = BuildingReward;
    CurrentBuildingRewardCount() = BuildingRewardCount;
    if (BuildingReward != BuildingRewardType::none && BuildingRewardCount > 0) {
        PendingMapReward::Keep(BuildingReward, BuildingRewardCount);
    }
    Play("MapRewardUnlocked");
    // On the controller: the area may leave the view before the popup opens.
    if (LevelsMap* map = LevelsMap::_instance()) {
        map->Run(OpenPopupAfter(kPopupDelay));
    }
}

}  // namespace lantaro
