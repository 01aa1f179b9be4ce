/*
 * Draws the level panel, the star bar and its star markers from gradients and rounded shapes
 * centred at the origin. The panel and the bar take their proportions from w and h, while the star
 * has a fixed size. Track and filling are separate pictures that share the pill shape, with the
 * filling inset so that the groove shows around it. Later layers cover earlier ones, so the order
 * of the fills matters.
 */
#include "art/HudPainter.h"

#include <algorithm>

#include "art/Fills.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

constexpr Rgb kPlate{.r = 0.17, .g = 0.10, .b = 0.34};
constexpr Rgb kGroove{.r = 0.09, .g = 0.05, .b = 0.18};
constexpr Rgb kAmber{.r = 1.00, .g = 0.55, .b = 0.12};

void Pill(cairo_t* cr, double w, double h) {
    RoundedRect(cr, -w / 2, -h / 2, w, h, h / 2);
}

}  // namespace

void PaintHudPanel(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);  // the rim and corners follow the shorter side
    // A 4 x 2 panel has s = 2, so its rim is 0.07 and its corners are 0.36 outside and 0.32
    // inside.
    const double rim = s * 0.035;
    RoundedRect(cr, -w / 2, -h / 2, w, h, s * 0.18);
    FillGoldRim(cr, h);

    RoundedRect(cr, -w / 2 + rim, -h / 2 + rim, w - 2 * rim, h - 2 * rim, s * 0.16);
    // The gold plate lies under the whole body, and at 0.96 alpha a trace of it shows through.
    FillVertical(cr, -h / 2, h / 2, Lighter(kPlate, 0.18), Darker(kPlate, 0.25), 0.96);

    // A soft sheen across the top, as on glass.
    RoundedRect(cr, -w / 2 + 2 * rim, -h / 2 + 2 * rim, w - 4 * rim, s * 0.38, s * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);

    // Between three columns side by side, or three stacked rows on a tall plate.
    cairo_set_line_width(cr, rim * 0.6);
    // A square panel counts as wide and gets columns.
    const bool wide = w >= h;
    // At w = 10 the dividers stand at x = -2 and 2, making columns of 3, 4 and 3. Stacked rows are
    // nearly equal: h = 10 puts the dividers at y = -1.6 and 1.6, for rows of 3.4, 3.2 and 3.4.
    for (const double at : {-0.2, 0.2}) {
        if (wide) {
            cairo_move_to(cr, at * w, -h * 0.36);
            cairo_line_to(cr, at * w, h * 0.36);
        } else {
            cairo_move_to(cr, -w * 0.36, at * h * 0.8);
            cairo_line_to(cr, w * 0.36, at * h * 0.8);
        }
    }
    SetColor(cr, Lighter(kPlate, 0.35), 0.8);
    cairo_stroke(cr);
}

void PaintBarTrack(cairo_t* cr, double w, double h) {
    Pill(cr, w, h);
    SetColor(cr, kGroove);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, h * 0.12);
    SetColor(cr, Lighter(kPlate, 0.3));
    cairo_stroke(cr);
}

void PaintBarFill(cairo_t* cr, double w, double h) {
    // For h = 1 the inset is 0.14 on each side, which leaves a filling 0.72 high.
    const double inset = h * 0.14;
    Pill(cr, w - 2 * inset, h - 2 * inset);
    // The gradient spans the full height, not the inset pill, so the filling's upper edge is
    // already a little past the lightest gold.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
    AddStop(gold, 0, Lighter(palette::kGold, 0.45));
    AddStop(gold, 0.5, palette::kGold);
    AddStop(gold, 1, kAmber);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    Pill(cr, w - 4 * inset, h * 0.22);
    cairo_translate(cr, 0, -h * 0.16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void PaintStarMarker(cairo_t* cr, bool lit) {
    Polygon(cr, 5, 0.48, 0, 0.22);
    if (lit) {
        cairo_pattern_t* gold = cairo_pattern_create_radial(-0.1, -0.15, 0.05, 0, 0, 0.5);
        AddStop(gold, 0, Lighter(palette::kGold, 0.7));
        AddStop(gold, 0.6, palette::kGold);
        AddStop(gold, 1, kAmber);
        cairo_set_source(cr, gold);
        cairo_pattern_destroy(gold);  // the context keeps its own reference
    } else {
        SetColor(cr, Lighter(kGroove, 0.25));
    }
    cairo_fill_preserve(cr);
    // Round joins keep the outline from shooting out in long spikes at the star's sharp points.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.06);
    SetColor(cr, lit ? Darker(kAmber, 0.35) : Lighter(kPlate, 0.45));
    cairo_stroke(cr);
}

}  // namespace lantaro::art
