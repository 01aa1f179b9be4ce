/*
 * Switches a building between its unfinished and finished forms and carries its reward and
 * decorations along. SetStatus puts all of it in place at once; RevealStatus is a routine that
 * waits, plays the map's burst for a finished building and then lets the reward and decorations
 * play their own reveal. Both record the status in buildingStatus, which RevealStatus reads to
 * skip a change already made.
 */
#include "map/MapBuilding.h"

#include "audio/SoundBase.h"
#include "map/LevelsMap.h"
#include "map/MapBuildingAnim.h"
#include "map/MapReward.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr double kBurstSeconds = 2;

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get(); o && o->activeSelf() != shown) {
        o->SetActive(shown);
    }
}

void Activate(Component& part) {
    if (!part.gameObject().activeSelf()) {
        part.gameObject().SetActive(true);
    }
}

}  // namespace

void MapBuilding::OnEnable() {
    if (!HasForms()) {
        world().log().Error("Error - Buildings references not set.");
        if (isGate) {
            world().log().Error("Building is set as Gate but some buildings are not set");
        }
    }
}

bool MapBuilding::HasForms() const {
    return buildingLocked && buildingUnlocked;
}

Vec3 MapBuilding::GetPosition() const {
    return transform().position();
}

void MapBuilding::ShowForms(BuildingStatus status) {
    // Neutral shows neither form of an ordinary building, but a gate keeps its locked form, so it
    // looks closed before its area is revealed.
    Show(buildingLocked,
         status == BuildingStatus::locked || (status == BuildingStatus::neutral && isGate));
    Show(buildingUnlocked, status == BuildingStatus::completed);
}

void MapBuilding::HideReward() {
    if (MapReward* reward = Reward.get(); reward && reward->gameObject().activeSelf()) {
        reward->gameObject().SetActive(false);
    }
}

void MapBuilding::HideBuildingAnims() {
    for (const Handle<MapBuildingAnim>& decoration : BuildingAnims) {
        if (MapBuildingAnim* d = decoration.get(); d && d->gameObject().activeSelf()) {
            d->gameObject().SetActive(false);
        }
    }
}

void MapBuilding::SetStatus(BuildingStatus status) {
    buildingStatus = status;
    ShowForms(status);
    // A reward and decorations belong to a locked building; neutral and completed both switch them
    // off.
    if (status != BuildingStatus::locked) {
        HideReward();
        HideBuildingAnims();
        return;
    }
    if (MapReward* reward = Reward.get()) {
        Activate(*reward);
        reward->SetStatus(BuildingStatus::locked);
    }
    for (const Handle<MapBuildingAnim>& decoration : BuildingAnims) {
        if (MapBuildingAnim* d = decoration.get()) {
            Activate(*d);
            d->SetStatus(BuildingStatus::locked);
        }
    }
}

Routine MapBuilding::RevealStatus(BuildingStatus status, double delay) {
    if (!HasForms() || buildingStatus == status) {
        co_return;
    }
    if (delay > 0) {
        co_await WaitSeconds(delay);
    }
    buildingStatus = status;
    ShowForms(status);
    if (status == BuildingStatus::completed) {
        LevelsMap* map = LevelsMap::_instance();
        GameObject* burst = map ? map->ParticleBuildingUnlock.get() : nullptr;
        // The burst is one object shared by the whole map, so its place is kept here and given
        // back after the show.
        const Vec3 before = burst ? burst->transform().position() : Vec3{};
        if (burst) {
            burst->transform().SetPosition(GetPosition());
            // Its player starts the burst whenever it is switched on.
            burst->SetActive(false);
            burst->SetActive(true);
        }
        SoundBase::Instance().PlayOneShot(SoundBase::Instance().Gratz1);
        // The reward and the decorations hold back until the burst has had its 2 seconds.
        co_await WaitSeconds(kBurstSeconds);
        if (burst) {
            burst->transform().SetPosition(before);
            burst->SetActive(false);
        }
    }
    if (MapReward* reward = Reward.get()) {
        // SetStatus switches the reward off for a neutral building, so it has to be on again
        // before it can play its reveal.
        Activate(*reward);
        reward->RevealStatus(status);
    }
    for (const Handle<MapBuildingAnim>& decoration : BuildingAnims) {
        if (MapBuildingAnim* d = decoration.get()) {
            Activate(*d);
            d->RevealStatus(status);
        }
    }
}

}  // namespace lantaro
