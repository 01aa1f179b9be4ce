#pragma once

#include <cairo.h>

namespace lantaro::art {

// Paths in the picture's own world units, centre at the origin, y down (Cairo's way).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// An ellipse centred on (x, y) with radii rx and ry, as a new sub-path.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
// A regular polygon (or star when inner > 0) of `points` corners, the first straight up.
void Polygon(cairo_t* cr, int points, double radius, double rotation, double inner = 0);
// The outline of the piece of colour 0..5; each colour has its own shape.
void PieceShape(cairo_t* cr, int color, double radius);

}  // namespace lantaro::art
