#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// Where the lines of a label sit: their left edges, centres or right edges line up.
enum class TextAlignment { Left, Center, Right };

// UTF-8 text on the interface canvas or in the world, drawn at its object's place. Its box is
// wrapWidth wide and centred on the object, the lines placed in it by the alignment; without a
// wrap width the box is as wide as the longest line, and the alignment says which edge of it
// sits at the object's place. A line break in the text always starts a new line. A wrapped
// label never gets wider than its box: a word too long for it draws the whole text smaller.
// With a maximum height too, the box has that height as well.
class TextLabel : public Component {
  public:
    TextLabel() = default;
    explicit TextLabel(std::string initial) : text(std::move(initial)) {}

    std::string text;
    Color color = Color::White();
    Color outlineColor{0, 0, 0, 0};  // transparent: no outline
    float fontSize = 36;             // in canvas units (reference height 1280)
    TextAlignment alignment = TextAlignment::Center;
    float wrapWidth = 0;  // canvas units; 0 keeps each line whole
    // Canvas units; above 0 (with a wrap width) a text whose lines are taller is drawn smaller.
    float maxHeight = 0;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
};

}  // namespace lantaro
