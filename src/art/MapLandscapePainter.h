#pragma once

#include <cairo.h>

namespace lantaro::art {

// The number of map landscapes; area n of the map shows landscape (n - 1) mod this.
inline constexpr int kMapLandscapes = 5;

// One map area's landscape, `width` x `height` world units, centre at the origin: meadow,
// forest, desert, snow and lagoon, each with its own colours and scenery at the sides, where
// the path leaves room.
void PaintMapLandscape(cairo_t* cr, int landscape, double width, double height);

}  // namespace lantaro::art
