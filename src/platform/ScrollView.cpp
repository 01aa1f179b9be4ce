/*
 * Moves a content object behind a viewport, by dragging and then by coasting, and converts its
 * place to and from a scale of 0 to 1. DragTo and Update both move it through MoveBy, which holds
 * it within Range. DragTo builds up velocity_, EndDrag decides whether that is enough to coast on,
 * and Update spends it until the speed drops below kRestingSpeed and updating is switched off.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kRestingSpeed = 1;  // canvas units per second: below this it stops coasting
// How fast the measured drag speed follows the latest movement, per second.
constexpr float kSpeedFollow = 10;

}  // namespace

Vec2 ScrollView::Range() const {
    return {std::max(0.0f, contentSize.x - viewportSize.x),
            std::max(0.0f, contentSize.y - viewportSize.y)};
}

// The content's place runs from the viewport's top left corner (0, 0 in normalized terms
// for x, 1 for y) to where its far corner meets the viewport's.
float ScrollView::verticalNormalizedPosition() const {
    const GameObject* moved = content.get();
    const float range = Range().y;
    if (!moved || range <= 0) {
        return 1;
    }
    // With a viewport 800 high and content 2000 high the range is 1200: y = 400 gives 1, y = 1000
    // gives 0.5 and y = 1600 gives 0.
    return 1 - (moved->transform().localPosition.y - viewportSize.y / 2) / range;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    if (GameObject* moved = content.get()) {
        moved->transform().localPosition.y =
            viewportSize.y / 2 + (1 - std::clamp(position, 0.0f, 1.0f)) * Range().y;
    }
}

float ScrollView::horizontalNormalizedPosition() const {
    const GameObject* moved = content.get();
    const float range = Range().x;
    if (!moved || range <= 0) {
        return 0;
    }
    // The content moves left to show its right end, hence the signs: with a viewport 600 wide and
    // a range of 400, x = -300 gives 0 and x = -700 gives 1.
    return (-viewportSize.x / 2 - moved->transform().localPosition.x) / range;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    if (GameObject* moved = content.get()) {
        moved->transform().localPosition.x =
            -viewportSize.x / 2 - std::clamp(position, 0.0f, 1.0f) * Range().x;
    }
}

bool ScrollView::Contains(Vec2 canvasPoint) const {
    const Vec3 centre = transform().position();
    const Vec3 scale = transform().lossyScale();
    return std::fabs(canvasPoint.x - centre.x) <= viewportSize.x * std::fabs(scale.x) * 0.5f &&
           std::fabs(canvasPoint.y - centre.y) <= viewportSize.y * std::fabs(scale.y) * 0.5f;
}

void ScrollView::MoveBy(Vec2 offset, bool& stoppedX, bool& stoppedY) {
    stoppedX = stoppedY = false;
    GameObject* moved = content.get();
    if (!moved) {
        return;
    }
    Vec3& at = moved->transform().localPosition;
    const Vec2 range = Range();
    if (horizontal) {
        const float left = -viewportSize.x / 2;
        const float x = std::clamp(at.x + offset.x, left - range.x, left);
        // The axis counts as stopped when the clamp changed the wanted place, which lets Update
        // drop the speed on that axis alone.
        stoppedX = x != at.x + offset.x;
        at.x = x;
    }
    if (vertical) {
        const float top = viewportSize.y / 2;
        const float y = std::clamp(at.y + offset.y, top, top + range.y);
        stoppedY = y != at.y + offset.y;
        at.y = y;
    }
}

void ScrollView::BeginDrag(Vec2 canvasPoint) {
    dragging_ = true;
    lastPoint_ = canvasPoint;
    velocity_ = {};
    SetUpdating(false);
}

void ScrollView::DragTo(Vec2 canvasPoint) {
    if (!dragging_) {
        return;
    }
    const Vec3 scale = transform().lossyScale();
    // The content moves in this object's local units, so at scale 2 a drag of 30 canvas units
    // shifts it by 15. A scale of 0 is replaced by 1 to avoid dividing by it.
    const Vec2 moved{(canvasPoint.x - lastPoint_.x) / (scale.x != 0 ? scale.x : 1),
                     (canvasPoint.y - lastPoint_.y) / (scale.y != 0 ? scale.y : 1)};
    lastPoint_ = canvasPoint;
    bool stoppedX = false;
    bool stoppedY = false;
    MoveBy(moved, stoppedX, stoppedY);
    const float dt = world().clock().deltaTime();
    if (dt > 0) {
        // At dt = 0.02 the speed takes up a fifth of the difference; from 0.1 on the cap takes all
        // of it, without which it would overshoot.
        const float follow = std::min(1.0f, dt * kSpeedFollow);
        velocity_ = velocity_ + (moved * (1 / dt) - velocity_) * follow;
    }
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia) {
        velocity_ = {};
    }
    SetUpdating(velocity_.Length() >= kRestingSpeed);
}

void ScrollView::OnCreate() {
    SetUpdating(false);
}

void ScrollView::Update() {
    const float dt = world().clock().deltaTime();
    bool stoppedX = false;
    bool stoppedY = false;
    MoveBy(velocity_ * dt, stoppedX, stoppedY);
    // The power makes the slowdown independent of the frame rate: two steps of half a second keep
    // about 0.367 each, together the same 0.135 as one full second.
    const float keep = std::pow(decelerationRate, dt);
    velocity_ = {stoppedX || !horizontal ? 0 : velocity_.x * keep,
                 stoppedY || !vertical ? 0 : velocity_.y * keep};
    if (velocity_.Length() < kRestingSpeed) {
        velocity_ = {};
        SetUpdating(false);
    }
}

}  // namespace lantaro
