#pragma once

#include <string_view>

#include <cairo.h>

namespace lantaro::art {

// A building beside a node, 1.6 x 1.6 world units: a cottage, windmill, tower or fountain in
// its colours when finished, else grey under scaffolding.
void PaintMapBuilding(cairo_t* cr, std::string_view form, bool finished);
// The bubble a building's reward floats in, 1 x 1.
void PaintMapRewardBubble(cairo_t* cr);
// Decorations of an unfinished building, 1 x 1 each.
void PaintMapSparkle(cairo_t* cr);
void PaintMapHammer(cairo_t* cr);
void PaintMapFlag(cairo_t* cr);
// The burst of a finished building, 2 x 2: golden rays and stars.
void PaintMapBurst(cairo_t* cr);

}  // namespace lantaro::art
