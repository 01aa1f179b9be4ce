/*
 * Shared fills that colour a path the caller has built, plus one round plate that builds its own.
 * The fills consume the path, so an outline needs it built again.
 */
#include "art/Fills.h"

#include <numbers>

namespace lantaro::art {

void FillVertical(cairo_t* cr, double top, double bottom, Rgb from, Rgb to, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(p, 0, from, alpha);
    AddStop(p, 1, to, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillGoldRim(cairo_t* cr, double h) {
    FillVertical(cr, -h / 2, h / 2, Lighter(palette::kGold, 0.3), palette::kFrameEdge);
}

void PaintRimmedPlate(cairo_t* cr, Rgb rim, Rgb light, Rgb dark) {
    cairo_arc(cr, 0, 0, 0.5, 0, 2 * std::numbers::pi);
    SetColor(cr, rim);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 0.45, 0, 2 * std::numbers::pi);
    // The inner circle is off centre, which puts the light colour up and to the left.
    cairo_pattern_t* body = cairo_pattern_create_radial(-0.12, -0.18, 0.05, 0, 0, 0.5);
    AddStop(body, 0, light);
    AddStop(body, 1, dark);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
}

}  // namespace lantaro::art
