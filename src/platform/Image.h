#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// A picture on the interface canvas with a size in canvas units and a horizontal fill: a fill
// of 0.5 shows the left half, as progress bars need.
class Image : public Component {
  public:
    Image() = default;
    Image(std::string picture, Vec2 canvasSize) : sprite(std::move(picture)), size(canvasSize) {}

    std::string sprite;
    Color color = Color::White();
    Vec2 size{100, 100};
    float fillAmount = 1;
    // Catches the pointer: IsPointerOverUI holds over it, so the map ignores a drag there.
    bool raycastTarget = true;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
};

}  // namespace lantaro
