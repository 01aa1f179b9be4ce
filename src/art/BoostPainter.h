#pragma once

#include <cairo.h>

namespace lantaro::art {

// The boost bar's pictures, of unit size and centred at the origin.
// A boost button's round plate: deep violet with a gold rim.
void PaintBoostPlate(cairo_t* cr);
// The signs of the in-level boosts.
void PaintExtraMovesSign(cairo_t* cr);  // a looping arrow
void PaintExtraTimeSign(cairo_t* cr);   // a stopwatch
void PaintHammerSign(cairo_t* cr);
void PaintWandSign(cairo_t* cr);  // a stick tipped with a star
void PaintHandSign(cairo_t* cr);
// The button's markers: the count badge, the buy-more plus, the chosen tick and the lock cover.
void PaintCountBadge(cairo_t* cr);
void PaintPlusMarker(cairo_t* cr);
void PaintCheckMarker(cairo_t* cr);
void PaintLockCover(cairo_t* cr);

}  // namespace lantaro::art
