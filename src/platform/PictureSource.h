#pragma once

#include <optional>
#include <string_view>

#include "platform/Math.h"
#include "platform/PixelImage.h"

namespace lantaro {

// Where a backend gets the pictures that sprites name. Pictures are drawn on request at the
// exact pixel size they will cover on screen, so nothing is scaled when it is drawn.
class PictureSource {
  public:
    virtual ~PictureSource() = default;
    // The picture's size in world units at scale 1; nothing when there is no such picture.
    virtual std::optional<Vec2> WorldSize(std::string_view name) const = 0;
    // The picture at width x height pixels; an empty image when there is no such picture.
    virtual PixelImage Draw(std::string_view name, int width, int height) const = 0;
};

}  // namespace lantaro
