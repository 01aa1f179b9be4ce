#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// A line of text drawn at its object's place with the game's font, in a fill colour with an
// outline. Backends draw it; the game only sets what it says and how it looks.
class TextLabel : public Component {
  public:
    std::string text;
    Color color = Color::White();
    Color outlineColor{0, 0, 0, 1};
    int sortingOrder = 0;
};

}  // namespace lantaro
