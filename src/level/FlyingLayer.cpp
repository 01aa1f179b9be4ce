/*
 * Moves a thrown layer by stepping its speed and then its position at the fixed physics rate,
 * while it turns at a constant rate.
 */
#include "level/FlyingLayer.h"

#include "platform/Clock.h"
#include "platform/GameObject.h"

namespace lantaro {

namespace {

constexpr float kStep = static_cast<float>(MicrosToSeconds(kFixedStep));
constexpr float kGravity = -9.81f;
constexpr float kSpinDegreesPerSecond = 360.0f;

}  // namespace

FlyingLayer::FlyingLayer(Vec2 force) : velocity_(force * kStep) {}

void FlyingLayer::FixedUpdate() {
    // Speed changes first, so this step's move already includes gravity.
    velocity_.y += kGravity * kStep;
    Transform& t = transform();
    t.localPosition.x += velocity_.x * kStep;
    t.localPosition.y += velocity_.y * kStep;
    t.localRotation += kSpinDegreesPerSecond * kStep;
}

}  // namespace lantaro
