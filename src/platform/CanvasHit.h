#pragma once

#include "platform/Math.h"

namespace lantaro {

class Image;

// Whether a canvas point lies on the image, within its size at its place and scale.
bool ImageContains(const Image& image, Vec2 canvasPoint);

}  // namespace lantaro
