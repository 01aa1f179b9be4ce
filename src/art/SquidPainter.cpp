/*
 * Paints a squid and three ink pictures straight onto a Cairo context, layer over layer, so the
 * order of the calls decides what covers what. Disc and Splotch only add to the path, while Eye
 * also colours it. Line width, line cap and source colour are set without being saved, so they
 * stay changed for the caller.
 */
#include "art/SquidPainter.h"

#include <cmath>

#include "art/Palette.h"

namespace lantaro::art {

namespace {

constexpr Rgb kSkin{0.66, 0.36, 0.90};
constexpr Rgb kInk{0.16, 0.10, 0.28};

// The new sub-path keeps a line from being drawn from the previous disc to this one, so callers
// can gather several discs and fill them together.
void Disc(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
}

// The rim is stroked with whatever line width is current, so the caller sets it first.
void Eye(cairo_t* cr, double x, double y) {
    Disc(cr, x, y, 0.2);
    SetColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(kSkin, 0.5));
    cairo_stroke(cr);
    Disc(cr, x + 0.04, y + 0.04, 0.1);
    SetColor(cr, {0.1, 0.06, 0.16});
    cairo_fill(cr);
    Disc(cr, x + 0.0, y - 0.0, 0.035);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

// A blob with a few bumps, for the ink's irregular edge.
void Splotch(cairo_t* cr, double radius, int bumps) {
    cairo_new_sub_path(cr);
    // Even steps reach the full radius and odd ones dip to between 0.72 and 0.88 of it, varying
    // with i % 3. With 7 bumps the loop makes 15 points, the last landing on the first.
    for (int i = 0; i <= bumps * 2; ++i) {
        const double a = i * M_PI / bumps;
        const double r = radius * (i % 2 == 0 ? 1.0 : 0.72 + 0.08 * (i % 3));
        const double x = r * std::sin(a);
        const double y = -r * std::cos(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace

void PaintMapSquid(cairo_t* cr) {
    cairo_set_line_width(cr, 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // arms first, behind the mantle
    for (int i = 0; i < 6; ++i) {
        // The six roots run from -0.55 to 0.55, and neighbours curl opposite ways.
        const double x = -0.55 + i * 0.22;
        const double curl = i % 2 == 0 ? 0.22 : -0.22;
        cairo_move_to(cr, x, 0.2);
        cairo_curve_to(cr, x + curl, 0.55, x - curl, 0.8, x + curl * 0.8, 1.08);
        cairo_set_line_width(cr, 0.16);
        SetColor(cr, Darker(kSkin, 0.15));
        cairo_stroke(cr);
    }
    // Back from the arms' 0.16 to the thin line that the mantle's outline and both eyes are
    // stroked with.
    cairo_set_line_width(cr, 0.05);
    cairo_move_to(cr, 0, -1.12);
    cairo_curve_to(cr, 0.62, -0.8, 0.78, -0.1, 0.66, 0.32);
    cairo_curve_to(cr, 0.3, 0.46, -0.3, 0.46, -0.66, 0.32);
    cairo_curve_to(cr, -0.78, -0.1, -0.62, -0.8, 0, -1.12);
    cairo_close_path(cr);
    cairo_pattern_t* skin = cairo_pattern_create_radial(-0.2, -0.5, 0.1, 0, -0.2, 0.9);
    AddStop(skin, 0, Lighter(kSkin, 0.4));
    AddStop(skin, 1, kSkin);
    cairo_set_source(cr, skin);
    // The context holds its own reference to the gradient, so this one can be dropped before the
    // fill.
    cairo_pattern_destroy(skin);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(kSkin, 0.5));
    cairo_stroke(cr);
    for (double x : {-0.3, 0.3}) {
        Disc(cr, x * 0.8, -0.55, 0.07);
    }
    SetColor(cr, Lighter(kSkin, 0.3), 0.8);
    cairo_fill(cr);
    Eye(cr, -0.26, -0.08);
    Eye(cr, 0.26, -0.08);
    // a pursed mouth, ready to spit
    Disc(cr, 0, 0.22, 0.07);
    SetColor(cr, kInk);
    cairo_fill(cr);
}

void PaintInkBlob(cairo_t* cr) {
    Splotch(cr, 0.44, 7);
    SetColor(cr, kInk);
    cairo_fill(cr);
    Disc(cr, -0.12, -0.14, 0.08);
    SetColor(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
}

void PaintInkTrail(cairo_t* cr) {
    const double drops[][3] = {{0.0, 0.62, 0.12},
                               {-0.28, 0.44, 0.08},
                               {0.3, 0.5, 0.07},
                               {0.1, 0.9, 0.06},
                               {-0.12, 0.8, 0.05}};
    for (const auto& d : drops) {
        // The table's heights are shifted up by half a unit to centre the trail: the lowest drop,
        // at 0.9 with radius 0.06, ends at 0.46, inside the 1 x 1 picture.
        Disc(cr, d[0], d[1] - 0.5, d[2]);
    }
    SetColor(cr, kInk, 0.8);
    cairo_fill(cr);
}

void PaintInkSplat(cairo_t* cr) {
    Splotch(cr, 0.34, 9);
    SetColor(cr, kInk, 0.85);
    cairo_fill(cr);
    const double dots[][3] = {{0.4, -0.2, 0.05},
                              {-0.38, 0.24, 0.06},
                              {0.22, 0.4, 0.04},
                              {-0.3, -0.36, 0.04},
                              {0.44, 0.22, 0.03}};
    for (const auto& d : dots) {
        Disc(cr, d[0], d[1], d[2]);
    }
    // Filling cleared the splotch's path but not the source, so the dots share its translucent
    // ink.
    cairo_fill(cr);
}

}  // namespace lantaro::art
