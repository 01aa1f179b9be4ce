#include "map/BackgroundParallax.h"

#include <algorithm>

#include "platform/Gyroscope.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kMostTilt = 10;  // degrees

}  // namespace

void BackgroundParallax::Start() {
    rest_ = transform().localPosition;
    Gyroscope& gyroscope = Gyroscope::Of(world());
    if (!gyroscope.present) {
        SetUpdating(false);
        return;
    }
    gyroscope.enabled = true;
}

void BackgroundParallax::Update() {
    Tilt(Gyroscope::Of(world()).rotationRateUnbiased);
}

void BackgroundParallax::Tilt(Vec3 rotationRate) {
    EulerGyroRotation.x =
        std::clamp(EulerGyroRotation.x + rotationRate.x * -0.2f, -kMostTilt, kMostTilt);
    EulerGyroRotation.y =
        std::clamp(EulerGyroRotation.y + rotationRate.y * -0.35f, -kMostTilt, kMostTilt);
    EulerGyroRotation.z = 0;
    // The view turns only about its own axis; a tilt about x and y shows as a shift.
    transform().localPosition = {rest_.x + EulerGyroRotation.y * shiftPerDegree,
                                 rest_.y - EulerGyroRotation.x * shiftPerDegree, rest_.z};
}

}  // namespace lantaro
