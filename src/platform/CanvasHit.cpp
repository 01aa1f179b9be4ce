/*
 * Compares the point's distance from the image's centre with half the scaled size on each axis,
 * edges included, with a mirrored scale counted as positive.
 */
#include "platform/CanvasHit.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"

namespace lantaro {

bool ImageContains(const Image& image, Vec2 canvasPoint) {
    const Vec3 centre = image.transform().position();
    const Vec3 scale = image.transform().lossyScale();
    return std::fabs(canvasPoint.x - centre.x) <= image.size.x * std::fabs(scale.x) * 0.5f &&
           std::fabs(canvasPoint.y - centre.y) <= image.size.y * std::fabs(scale.y) * 0.5f;
}

}  // namespace lantaro
