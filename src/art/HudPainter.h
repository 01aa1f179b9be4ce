#pragma once

#include <cairo.h>

namespace lantaro::art {

// The heads-up display's pictures, centred at the origin in their own units.
// The level's panel, w x h: a deep glassy plate with a gold rim and dividers between three
// columns side by side, or (taller than wide) three stacked rows.
void PaintHudPanel(cairo_t* cr, double w, double h);
// The star bar's groove and its gold filling, w x h pills.
void PaintBarTrack(cairo_t* cr, double w, double h);
void PaintBarFill(cairo_t* cr, double w, double h);
// A star marker of the bar, unit size: a dim socket or the lit gold star.
void PaintStarMarker(cairo_t* cr, bool lit);

}  // namespace lantaro::art
