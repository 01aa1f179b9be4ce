/*
 * Scrolls the world's camera up and down by drag, by coasting after a release and by timed glides.
 * Update hands pointer events to Touch, which moves the camera and keeps the last drag step in
 * deltaV_; once the pointer is up, Coast spends that step frame by frame. Positions pass through
 * ApplyBounds on each of these ways. The input switch is shared by the whole world and stops
 * Update, not a running glide.
 */
#include "map/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kCoastSlowing = 0.95f;  // per frame
constexpr float kCoastStop = 0.1f;      // pixels a frame

struct MapCameraStatics {
    bool inputEnabled = true;
};

MapCameraStatics& Shared() {
    return World::Current().statics().Get<MapCameraStatics>();
}

}  // namespace

bool MapCamera::isInputEnabled() {
    return Shared().inputEnabled;
}

void MapCamera::SetInputActive(bool isActive) {
    World::Current().log().Info(isActive ? "Input enabled" : "Input disabled");
    Shared().inputEnabled = isActive;
}

Vec2 MapCamera::ApplyBounds(Vec2 point) const {
    const float h = world().camera().orthographicSize;
    // A band lower than the view cannot fill it, so the view is lined up with the band's top.
    if (boundsTop - boundsBottom < 2 * h) {
        return {0, boundsTop - h};
    }
    // orthographicSize is half the view's height: with a band from 0 to 100 and a size of 5, y
    // stays between 5 and 95.
    return {0, std::min(std::max(point.y, boundsBottom + h), boundsTop - h)};
}

Vec3 MapCamera::ApplyBounds(Vec3 point) const {
    const Vec2 bounded = ApplyBounds(point.xy());
    return {bounded.x, bounded.y, world().camera().position.z};
}

void MapCamera::SetPosition(Vec2 point) {
    Camera& camera = world().camera();
    const Vec2 bounded = ApplyBounds(point);
    camera.position = {bounded.x, bounded.y, camera.position.z};
}

void MapCamera::MoveCamera(Vec2 previous, Vec2 current) {
    if (world().input().IsPointerOverUI()) {
        return;
    }
    const Camera& camera = world().camera();
    // Previous minus current, so the map follows the finger: a drag upwards lowers the camera.
    const Vec2 step = camera.ScreenToWorld(previous) - camera.ScreenToWorld(current);
    SetPosition(camera.position.xy() + step);
}

RoutineHandle MapCamera::MoveTo(Vec3 end, float duration) {
    // Two glides would both write the camera's position each frame, so the old one ends first.
    glide_.Stop();
    glide_ = StartRoutine(Glide(ApplyBounds(end), duration));
    return glide_;
}

Routine MapCamera::Glide(Vec3 end, float duration) {
    if (duration <= 0) {
        SetPosition(end.xy());
        co_return;
    }
    Camera& camera = world().camera();
    const Vec3 start = ApplyBounds(camera.position);
    float elapsed = 0;
    while (std::abs(camera.position.y - end.y) > 0.01f && elapsed < duration) {
        elapsed = std::min(elapsed + world().clock().deltaTime(), duration);
        const float t = animationCurve(elapsed / duration);
        camera.position = start + (end - start) * t;
        co_await NextFrame{};
    }
    // Sets the exact end, as the loop may stop up to 0.01 short of it.
    camera.position = end;
}

void MapCamera::OnEnable() {
    SetPosition(world().camera().position.xy());
    // Clears what an earlier drag left, so the map does not start coasting when it is shown again.
    deltaV_ = {};
    touched_ = false;
}

void MapCamera::Update() {
    if (!isInputEnabled()) {
        return;
    }
    const Input& input = world().input();
    if (!input.pointerEvents().empty() || input.GetMouseButton()) {
        Touch();
    } else if (!touched_ && (deltaV_.x != 0 || deltaV_.y != 0)) {
        Coast();
    }
}

void MapCamera::Touch() {
    Input& input = world().input();
    const Screen& screen = world().screen();
    for (const Input::Event& event : input.pointerEvents()) {
        const Vec2 at = event.position;
        const bool onEdge = at.x <= 0 || at.y <= 0 ||
                            at.x >= static_cast<float>(screen.width - 1) ||
                            at.y >= static_cast<float>(screen.height - 1);
        if (onEdge || input.IsPointerOverUI()) {
            deltaV_ = {};
            // Following the pointer here keeps a drag that comes back to the map from jumping by
            // the distance covered meanwhile.
            prevPosition_ = at;
            continue;
        }
        switch (event.phase) {
            case Input::Phase::Press:
                touched_ = true;
                deltaV_ = {};
                prevPosition_ = at;
                break;
            case Input::Phase::Move:
                MoveCamera(prevPosition_, at);
                // Kept in screen pixels; the last move before the release sets the speed of the
                // coasting.
                deltaV_ = prevPosition_ - at;
                prevPosition_ = at;
                break;
            case Input::Phase::Release:
                touched_ = false;
                break;
            default:
                break;
        }
    }
}

void MapCamera::Coast() {
    deltaV_ = deltaV_ * kCoastSlowing;
    // The camera's own screen point serves as the start of an imagined drag, so MoveCamera turns
    // the step from pixels into world units.
    const Vec2 p = world().camera().WorldToScreen(world().camera().position.xy());
    MoveCamera(p, p - deltaV_);
    prevPosition_ = p + deltaV_;
    // Shrinking alone would go on for long with invisible steps: one of 20 pixels falls below 0.1
    // after 104 frames and ends here.
    if (std::hypot(deltaV_.x, deltaV_.y) < kCoastStop) {
        deltaV_ = {};
    }
}

}  // namespace lantaro
