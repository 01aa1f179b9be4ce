/*
 * Moves and zooms the world camera for a short time around the place where it stood. Each preset
 * calls Shake with its own direction and strength, and Shake starts the ShakeCor routine unless
 * isShaking is set. The routine draws a random offset per frame, fades it out and finally restores
 * the saved position and size.
 */
#include "match/ScreenShake.h"

#include "platform/Camera.h"
#include "platform/World.h"
#include "progress/GamePlayerPrefsData.h"

namespace lantaro {

namespace {

Vec3 InsideUnitSphere(Random& random) {
    // Points in the cube but outside the sphere are drawn again, which keeps the spread even in
    // all directions: (0.9, 0.9, 0) gives 1.62 and is dropped. Each try takes three random
    // numbers.
    while (true) {
        const Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                     random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) {
            return p;
        }
    }
}

}  // namespace

void ScreenShake::OnCreate() {
    cameraMain = &world().camera();
}

void ScreenShake::ShakeBombExplosion() {
    Shake(ShakeDirections::None, 0.65f, 0.05f, 0.2f);
}

void ScreenShake::ShakeHammer() {
    Shake(ShakeDirections::None, 0.5f, 0.035f, 0.15f);
}

void ScreenShake::ShakeHorizontal() {
    Shake(ShakeDirections::Horizontal, 0.5f, 0.03f, 0.1f);
}

void ScreenShake::ShakeVertical() {
    Shake(ShakeDirections::Vertical, 0.5f, 0.03f, 0.1f);
}

void ScreenShake::Shake(ShakeDirections direction, float duration, float amount, float zoom) {
    // A second routine would save the already shifted camera as its resting place and leave it
    // there.
    if (isShaking) {
        return;
    }
    isShaking = true;
    StartRoutine(ShakeCor(direction, duration, amount, zoom));
}

Routine ScreenShake::ShakeCor(ShakeDirections direction, float duration, float amount, float zoom) {
    Camera& camera = *cameraMain;
    const Vec3 position = camera.position;
    const float size = camera.orthographicSize;
    Random& random = world().random();
    // Reduced motion keeps the camera still, but the shake still takes its random numbers, so
    // what follows deals the same pieces.
    const bool still = GamePlayerPrefsData::Instance().IsReducedMotionActive;
    for (float elapsed = 0; elapsed <= duration;) {
        Vec3 offset;
        switch (direction) {
            case ShakeDirections::Horizontal:
                offset = {random.Range(-1.0f, 1.0f), 0, 0};
                break;
            case ShakeDirections::Vertical:
                offset = {0, random.Range(-1.0f, 1.0f), 0};
                break;
            case ShakeDirections::None:
                offset = InsideUnitSphere(random);
                break;
        }
        // Fades evenly from 1 to 0: halfway through the bomb's 0.65 seconds it is 0.5, so the zoom
        // of 0.2 counts as 0.1.
        const float fade = still ? 0 : 1 - elapsed / duration;
        camera.orthographicSize = size - fade * zoom;
        // Always measured from the saved position, so offsets never add up.
        camera.position = position + offset * (amount * fade);
        co_await NextFrame();
        elapsed += world().clock().deltaTime();
    }
    camera.orthographicSize = size;
    camera.position = position;
    isShaking = false;
}

}  // namespace lantaro
