#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include <cairo.h>

namespace lantaro::art {

// A colour of the art, components 0..1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// Mixes towards another colour: t 0 keeps a, 1 gives b.
inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {.r = a.r + (b.r - a.r) * t, .g = a.g + (b.g - a.g) * t, .b = a.b + (b.b - a.b) * t};
}
inline Rgb Lighter(Rgb c, double t) {
    return Mix(c, {.r = 1, .g = 1, .b = 1}, t);
}
inline Rgb Darker(Rgb c, double t) {
    return Mix(c, {.r = 0, .g = 0, .b = 0}, t);
}

// How light a colour looks (sRGB relative luminance, 0 black .. 1 white).
inline double Luminance(Rgb c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// The contrast of two colours, 1 (none) to 21 (black on white).
inline double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline void SetColor(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}
inline void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// One palette for the whole game: saturated pieces on a pale board under a deep violet sky.
namespace palette {
inline constexpr std::array<Rgb, 6> kPieces{{
    {.r = 0.91, .g = 0.19, .b = 0.27},  // red
    {.r = 1.00, .g = 0.55, .b = 0.10},  // orange
    {.r = 1.00, .g = 0.82, .b = 0.12},  // yellow
    {.r = 0.22, .g = 0.74, .b = 0.29},  // green
    {.r = 0.16, .g = 0.53, .b = 0.95},  // blue
    {.r = 0.62, .g = 0.29, .b = 0.88},  // purple
}};
inline constexpr Rgb kSkyTop{.r = 0.20, .g = 0.13, .b = 0.42};
inline constexpr Rgb kSkyBottom{.r = 0.42, .g = 0.25, .b = 0.62};
inline constexpr Rgb kSquareLight{.r = 0.93, .g = 0.94, .b = 1.00};
inline constexpr Rgb kSquareDark{.r = 0.80, .g = 0.83, .b = 0.96};
inline constexpr Rgb kFrame{.r = 1.00, .g = 0.97, .b = 0.90};
inline constexpr Rgb kFrameEdge{.r = 0.85, .g = 0.64, .b = 0.30};
inline constexpr Rgb kJelly{.r = 0.98, .g = 0.55, .b = 0.76};
inline constexpr Rgb kJellyDeep{.r = 0.82, .g = 0.25, .b = 0.58};
inline constexpr Rgb kWire{.r = 0.55, .g = 0.60, .b = 0.68};
inline constexpr Rgb kStone{.r = 0.62, .g = 0.55, .b = 0.48};
inline constexpr Rgb kSteel{.r = 0.36, .g = 0.41, .b = 0.50};
inline constexpr Rgb kLeaf{.r = 0.30, .g = 0.70, .b = 0.25};
inline constexpr Rgb kGold{.r = 1.00, .g = 0.76, .b = 0.20};
// A package's ribbon where gold would not stand out.
inline constexpr Rgb kCrimson{.r = 0.72, .g = 0.06, .b = 0.30};
inline constexpr Rgb kInk{.r = 0.16, .g = 0.10, .b = 0.22};
}  // namespace palette

}  // namespace lantaro::art
