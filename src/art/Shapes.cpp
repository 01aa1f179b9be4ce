/*
 * Adds outlines to the context's current path and leaves filling or stroking to the caller. Each
 * outline starts its own sub-path, so several can be gathered before one fill. PieceShape maps a
 * colour number to a circle, a rounded square or one of Polygon's figures.
 */
#include "art/Shapes.h"

#include <cmath>
#include <numbers>

namespace lantaro::art {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capped at half the shorter side so the corner arcs cannot overlap: a 4 x 2 box asked for
    // radius 3 gets 1.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // The path keeps its stretched points after the restore, while a later stroke gets the
    // caller's unscaled, even line width.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

void Polygon(cairo_t* cr, int points, double radius, double rotation, double inner) {
    const int corners = inner > 0 ? points * 2 : points;
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        // A star has twice the corners and its odd ones take the inner radius: 5 points give 10
        // corners, 36 degrees apart.
        const double r = inner > 0 && i % 2 == 1 ? inner : radius;
        const double a = rotation - std::numbers::pi / 2 + 2 * std::numbers::pi * i / corners;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

void PieceShape(cairo_t* cr, int color, double radius) {
    const double r = radius;
    switch (color) {
        case 0:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, r * 0.92, 0, 2 * std::numbers::pi);
            break;
        case 1:
            RoundedRect(cr, -r * 0.82, -r * 0.82, r * 1.64, r * 1.64, r * 0.3);
            break;
        case 2:
            Polygon(cr, 4, r * 1.02, 0);
            break;
        case 3:
            cairo_save(cr);
            cairo_translate(cr, 0, r * 0.14);  // a triangle's centre of area sits low
            Polygon(cr, 3, r * 1.05, 0);
            cairo_restore(cr);
            break;
        case 4:
            // The turn of 30 degrees puts a flat edge on top instead of a corner.
            Polygon(cr, 6, r * 0.95, std::numbers::pi / 6);
            break;
        // Colour 5 and every number outside 0 to 4 get the star.
        default:
            Polygon(cr, 5, r * 1.05, 0, r * 0.52);
            break;
    }
}

}  // namespace lantaro::art
