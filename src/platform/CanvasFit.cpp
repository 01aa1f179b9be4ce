/*
 * Maps canvas points to pixels and back with one scale and the screen's centre.
 */
#include "platform/CanvasFit.h"

#include <algorithm>

namespace lantaro {

// The smaller ratio lets the whole area fit: 1440 x 1280 gives min(2, 1) = 1, leaving 360 pixels
// on each side.
CanvasFit::CanvasFit(const Screen& screen)
    : scale_(std::min(static_cast<float>(screen.width) / kReference.x,
                      static_cast<float>(screen.height) / kReference.y)),
      centre_{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f} {}

Vec2 CanvasFit::ToPixel(Vec2 canvas) const {
    return {centre_.x + canvas.x * scale_, centre_.y - canvas.y * scale_};
}

Vec2 CanvasFit::ToCanvas(Vec2 pixel) const {
    if (scale_ <= 0) {
        return {};
    }
    return {(pixel.x - centre_.x) / scale_, (centre_.y - pixel.y) / scale_};
}

}  // namespace lantaro
