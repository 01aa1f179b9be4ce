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
    bool raycastTarget = true;  // catches the pointer, so a press on it does not reach the board
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
};

}  // namespace lantaro
