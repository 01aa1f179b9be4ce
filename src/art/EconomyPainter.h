#pragma once

#include <cairo.h>

namespace lantaro::art {

// The economy's pictures, centred at the origin in their own units.
// A heart of unit size: red and glossy, or the dim socket it fills.
void PaintHeart(cairo_t* cr, bool filled);
// A cut gem of unit size.
void PaintGem(cairo_t* cr);
// A shop popup's plate, w x h: cream with a gold rim.
void PaintShopPanel(cairo_t* cr, double w, double h);
// A shop button, w x h: a green pill.
void PaintShopButton(cairo_t* cr, double w, double h);

}  // namespace lantaro::art
