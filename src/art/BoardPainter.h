#pragma once

#include <cairo.h>

namespace lantaro::art {

// The board's pictures, centred at the origin in world units; a square is 1.2 units.
inline constexpr double kSquare = 1.2;
// How far the frame shows beyond the squares it surrounds.
inline constexpr double kFrameWidth = 0.2;

void PaintSquare(cairo_t* cr, bool dark);
void PaintBlock(cairo_t* cr, bool secondLayer);
void PaintWire(cairo_t* cr);
void PaintSolid(cairo_t* cr);
void PaintUndestroyable(cairo_t* cr);
void PaintThriving(cairo_t* cr);
// Frame pieces. They sit behind the squares, so only what sticks out past them shows.
void PaintOutlineStraight(cairo_t* cr, bool variant);
void PaintOutlineInnerCorner(cairo_t* cr);
void PaintOutlineOuterCorner(cairo_t* cr);
void PaintIngredientArrow(cairo_t* cr);
// The ring round the square of a piece chosen by a tap: gold over a soft glow.
void PaintSelectionRing(cairo_t* cr);
// The sky behind everything, for a picture of w x h units.
void PaintBackdrop(cairo_t* cr, double w, double h);

}  // namespace lantaro::art
