/*
 * Works out world position, rotation and scale by walking up the parents at every call. Nothing is
 * cached here, so a changed local value counts at once for all children.
 */
#include "platform/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"

namespace lantaro {

namespace {

Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) {
        return p;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

// Scales, then rotates, then moves. With scale 2, rotation 90 and position (10, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 scale = lossyScale();
    const Vec3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
    return position() + Rotate(scaled, rotation());
}

// Undoes the steps of TransformPoint in reverse order. An axis scaled to 0 can't be undone and
// gives 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 scale = lossyScale();
    const Vec3 p = Rotate(world - position(), -rotation());
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {divide(p.x, scale.x), divide(p.y, scale.y), divide(p.z, scale.z)};
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    localPosition = parent ? parent->transform().InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    const GameObject* parent = owner_.parent();
    return localRotation + (parent ? parent->transform().rotation() : 0.0f);
}

Vec3 Transform::upToDateLocalScale() const {
    // The keeper may hold a newer scale than the field, so it must write it before the field is
    // read.
    if (lazyScale_) {
        lazyScale_->BringScaleUpToDate();
    }
    return localScale;
}

// Multiplies axis by axis up the chain and leaves rotations between parent and child out of
// account.
Vec3 Transform::lossyScale() const {
    const Vec3 local = upToDateLocalScale();
    const GameObject* parent = owner_.parent();
    if (!parent) {
        return local;
    }
    const Vec3 p = parent->transform().lossyScale();
    return {local.x * p.x, local.y * p.y, local.z * p.z};
}

}  // namespace lantaro
