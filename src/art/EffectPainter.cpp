/*
 * Paints the board effects by stacking translucent layers, from a wide soft one to a small bright
 * one. Glow fills its own disc at once, while Star just leaves a path, so the caller sets a colour
 * and fills after it. The stripe flash uses neither and is a single gradient bar.
 */
#include "art/EffectPainter.h"

#include <cmath>

#include "art/Palette.h"

namespace lantaro::art {

namespace {

constexpr double kTau = 6.283185307179586;

// A radial glow from `inner` at the centre to transparent at `radius`.
void Glow(cairo_t* cr, double radius, Rgb inner, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
    AddStop(glow, 0, inner, alpha);
    AddStop(glow, 0.55, inner, alpha * 0.45);
    // The outer stop keeps the same colour at zero alpha, so only the opacity changes towards the
    // edge.
    AddStop(glow, 1, inner, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, radius, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// A star of `points` spikes between two radii.
void Star(cairo_t* cr, int points, double outer, double inner, double turn) {
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners lie on the outer radius and odd ones on the inner. Four points make eight
        // corners, 45 degrees apart.
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + kTau * i / (2 * points);
        if (i == 0) {
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        } else {
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

}  // namespace

void PaintExplosion(cairo_t* cr) {
    constexpr Rgb kFlame{.r = 1.0, .g = 0.62, .b = 0.18};
    constexpr Rgb kCore{.r = 1.0, .g = 0.95, .b = 0.75};
    Glow(cr, 0.55, kFlame, 0.85);
    Star(cr, 12, 0.52, 0.26, 0.1);
    cairo_set_source_rgba(cr, kFlame.r, kFlame.g, kFlame.b, 0.75);
    cairo_fill(cr);
    // The second star has fewer, shorter spikes and its own turn, so the two sets of rays do not
    // line up.
    Star(cr, 8, 0.34, 0.17, 0.5);
    cairo_set_source_rgba(cr, kCore.r, kCore.g, kCore.b, 0.95);
    cairo_fill(cr);
    Glow(cr, 0.18, {.r = 1, .g = 1, .b = 1}, 1);
}

void PaintStripeFlash(cairo_t* cr) {
    // Drawn as a short bar; its clip stretches it along the line.
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, -0.22, 0, 0.22);
    // The stops mirror each other about the middle and vary only in y, so stretching the bar along
    // x leaves its cross-section unchanged.
    AddStop(beam, 0, {.r = 1, .g = 1, .b = 1}, 0);
    AddStop(beam, 0.35, {.r = 0.75, .g = 0.9, .b = 1}, 0.6);
    AddStop(beam, 0.5, {.r = 1, .g = 1, .b = 1}, 1);
    AddStop(beam, 0.65, {.r = 0.75, .g = 0.9, .b = 1}, 0.6);
    AddStop(beam, 1, {.r = 1, .g = 1, .b = 1}, 0);
    cairo_set_source(cr, beam);
    cairo_rectangle(cr, -0.55, -0.22, 1.1, 0.44);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
}

void PaintSparkle(cairo_t* cr) {
    Glow(cr, 0.5, {.r = 0.85, .g = 0.75, .b = 1}, 0.6);
    Star(cr, 4, 0.5, 0.09, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    // An eighth of a turn puts these short spikes midway between the long ones.
    Star(cr, 4, 0.28, 0.06, kTau / 8);
    cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
    cairo_fill(cr);
}

}  // namespace lantaro::art
