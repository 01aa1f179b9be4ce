#pragma once

#include <cairo.h>

#include "art/Palette.h"

namespace lantaro::art {

// Fills the current path with a vertical gradient from `from` at y = top to `to` at bottom.
void FillVertical(cairo_t* cr, double top, double bottom, Rgb from, Rgb to, double alpha = 1);
// Fills the current path, h high and centred, with the gold of every panel's rim.
void FillGoldRim(cairo_t* cr, double h);
// A round plate of unit size: a rim of one colour round a body lit from the upper left.
void PaintRimmedPlate(cairo_t* cr, Rgb rim, Rgb light, Rgb dark);

}  // namespace lantaro::art
