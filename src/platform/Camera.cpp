/*
 * Converts between pixels and world units with one scale taken from the screen's height, flipping
 * y because pixels grow downwards.
 */
#include "platform/Camera.h"

namespace lantaro {

float Camera::aspect() const {
    return screen_.height > 0
               ? static_cast<float>(screen_.width) / static_cast<float>(screen_.height)
               : 1.0f;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    // Size 5 on 1000 pixels gives 0.01 units per pixel, so pixel row 0 lies 5 above the centre.
    const float unitsPerPixel = screen_.height > 0 ? 2 * orthographicSize / screen_.height : 0.0f;
    return {position.x + (pixel.x - screen_.width * 0.5f) * unitsPerPixel,
            position.y - (pixel.y - screen_.height * 0.5f) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const float pixelsPerUnit =
        orthographicSize > 0 ? screen_.height / (2 * orthographicSize) : 0.0f;
    return {screen_.width * 0.5f + (world.x - position.x) * pixelsPerUnit,
            screen_.height * 0.5f - (world.y - position.y) * pixelsPerUnit};
}

}  // namespace lantaro
