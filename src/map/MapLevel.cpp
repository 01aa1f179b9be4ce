/*
 * Turns a node's level status and star count into visible parts, and a tap into a level choice.
 * Status changes go through UpdateLevel, which shows either the lock or the number and picture;
 * stars are switched separately. The Set methods change the node at once, while the Reveal and
 * Unlock routines spread the change over time and must be run to their end. A press shrinks the
 * node, and the release restores it and passes the level number to LevelsMap.
 */
#include "map/MapLevel.h"

#include "map/LevelsMap.h"
#include "map/Map.h"
#include "map/MapBuilding.h"
#include "map/MapCamera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace lantaro {

namespace {

// An unset or dead handle is skipped, so a node may lack some parts. Comparing first avoids a
// SetActive call that would change nothing.
void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get(); o && o->activeSelf() != shown) {
        o->SetActive(shown);
    }
}

constexpr double kStarStep = 0.5;  // seconds between the stars of a win
constexpr double kUnlockPause = 0.1;

}  // namespace

void MapLevel::OnCreate() {
    _originalScale = transform().localScale;
}

// A node disabled in mid-press gets no release here, so its full size is put back now.
void MapLevel::OnDisable() {
    if (_isScaled) {
        transform().localScale = _originalScale;
    }
}

void MapLevel::SetLevelStars(std::int32_t starsCount) {
    StarsCount = starsCount;
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // Separate stars add up while solid pictures exclude each other: with 2 stars, Stars[0]
        // and Stars[1] show, but only SolidStars[2]. SolidStars[0] is the picture for no stars.
        Show(Stars[i], starsCount > static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < SolidStars.size(); ++i) {
        Show(SolidStars[i], starsCount == static_cast<std::int32_t>(i));
    }
}

void MapLevel::UpdateStarsType(StarsType starsType) {
    Show(StarsHoster, starsType == StarsType::Separated);
    Show(SolidStarsHoster, starsType == StarsType::Solid);
}

void MapLevel::SetLevelStatus(LevelStatus status) {
    levelStatus = status;
    UpdateLevel();
}

void MapLevel::ShowPicture(bool shown) {
    if (SpriteRenderer* picture = spriteRenderer.get()) {
        picture->visible = shown;
        // The sprite follows levelStatus, so set the status before calling this.
        picture->sprite = levelStatus == LevelStatus::starred ? starredSprite : openSprite;
    }
}

void MapLevel::UpdateLevel() {
    const bool open = levelStatus != LevelStatus::locked;
    Show(numberContainer, open);
    ShowPicture(open);
    Show(Lock, !open);
}

void MapLevel::ShowLevel(bool toggle) {
    Log& log = world().log();
    if (!starContainer) {
        log.Error("starContainer is not set");
    }
    if (!numberContainer) {
        log.Error("numberContainer is not set");
    }
    Show(starContainer, toggle);
    Show(numberContainer, toggle);
    if (toggle) {
        // Runs after the containers are switched on, because a locked level must hide its number
        // again.
        UpdateLevel();
    } else {
        Show(Lock, false);
        ShowPicture(false);
    }
}

void MapLevel::ResetLevel() {
    SetLevelStars(0);
    levelStatus = LevelStatus::locked;
    UpdateLevel();
    // UpdateLevel has just shown the lock of the now locked level; these calls must follow it to
    // leave the node blank.
    Show(numberContainer, false);
    Show(starContainer, false);
    Show(Lock, false);
    ShowPicture(false);
}

Routine MapLevel::RevealStars(std::int32_t starsCount) {
    if (StarsCount >= starsCount) {
        co_return;
    }
    const std::int32_t before = StarsCount;
    // Set before ShowPicture, which would otherwise pick the open sprite.
    levelStatus = LevelStatus::starred;
    Show(numberContainer, true);
    Show(Lock, false);
    ShowPicture(true);
    co_await WaitSeconds(kStarStep);
    for (std::int32_t i = 1; i <= 3; ++i) {
        // Stars already held are neither hidden nor waited for. Going from 1 to 3 stars, the
        // second appears after 1 second and the third after 1.5.
        if (before < i) {
            co_await WaitSeconds(kStarStep);
            Show(Stars[static_cast<std::size_t>(i - 1)], starsCount >= i);
        }
    }
    // StarsCount and the solid pictures change only here, once the separate stars have been shown.
    SetLevelStars(starsCount);
}

Routine MapLevel::UnlockLevel() {
    world().log().Info("Level " + std::to_string(Number) + " unlocked");
    SetLevelStatus(LevelStatus::unlocked);
    co_await WaitSeconds(kUnlockPause);
}

Vec2 MapLevel::position() const {
    return transform().position().xy();
}

void MapLevel::SetBuildingStatus(BuildingStatus status) {
    if (MapBuilding* building = Building.get()) {
        building->SetStatus(status);
    }
}

Routine MapLevel::RevealBuildingStatus(BuildingStatus status, double delay) {
    if (MapBuilding* building = Building.get()) {
        co_await building->RevealStatus(status, delay);
    }
}

Vec3 MapLevel::GetBuildingPosition() const {
    const MapBuilding* building = Building.get();
    return building ? building->GetPosition() : Vec3{};
}

bool MapLevel::Reacts() const {
    return LevelsMap::GetIsClickEnabled() && MapCamera::isInputEnabled();
}

void MapLevel::Rescale(float factor) {
    // Scales from the stored size, not the current one, so repeated presses do not shrink the node
    // further.
    transform().localScale = _originalScale * factor;
    _isScaled = true;
}

void MapLevel::OnPressed() {
    if (Reacts()) {
        Rescale(ClickScale);
    }
}

void MapLevel::OnReleased(bool chosen) {
    if (!Reacts()) {
        return;
    }
    // The size comes back even when the release does not choose the level.
    if (_isScaled) {
        transform().localScale = _originalScale;
    }
    if (!chosen) {
        return;
    }
    if (!map) {
        world().log().Error("Map variable not assigned.");
        return;
    }
    if (LevelsMap* levels = LevelsMap::_instance()) {
        levels->OnLevelSelected(Number);
    }
}

}  // namespace lantaro
