#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// A line of UTF-8 text on the interface canvas or in the world, drawn at its object's place.
class TextLabel : public Component {
  public:
    TextLabel() = default;
    explicit TextLabel(std::string initial) : text(std::move(initial)) {}

    std::string text;
    Color color = Color::White();
    Color outlineColor{0, 0, 0, 0};  // transparent: no outline
    float fontSize = 36;             // in canvas units (reference height 1280)
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
};

}  // namespace lantaro
