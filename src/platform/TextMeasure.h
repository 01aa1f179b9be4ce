#pragma once

#include <functional>
#include <string_view>

namespace lantaro {

class World;

// The width of one line of text in canvas units at a font size in canvas units, for what must
// know where a text ends (a text field's caret and scrolling). The window's backend measures
// with its fonts; without one (headless) an estimate stands in: Chinese signs an em wide,
// other signs a little over half.
class TextMeasure {
  public:
    using Measurer = std::function<float(std::string_view utf8, float fontSize)>;

    static TextMeasure& Of(World& world);

    float Width(std::string_view utf8, float fontSize) const;
    void SetMeasurer(Measurer measurer) { measurer_ = std::move(measurer); }

    static float Estimate(std::string_view utf8, float fontSize);

  private:
    Measurer measurer_;
};

}  // namespace lantaro
