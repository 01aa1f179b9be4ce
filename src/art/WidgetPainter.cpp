/*
 * Draws the interface's panels, buttons and signs as stacks of flat or graded Cairo shapes, back
 * layer first. Sizes are either shares of the given width and height or fixed numbers in a unit
 * square around the origin. The path is shared state: a shape adds to it, and a fill or stroke
 * must empty it before the next layer starts. Most painters leave their line settings and source
 * colour on the context.
 */
#include "art/WidgetPainter.h"

#include <cmath>
#include <numbers>

#include "art/Fills.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

constexpr Rgb kPlate{.r = 0.17, .g = 0.10, .b = 0.34};
constexpr double kPi = std::numbers::pi;

}  // namespace

void PaintPopupPanel(cairo_t* cr, double w, double h) {
    // The rim and the corners follow the width alone, so a taller panel keeps the same border. The
    // layers below are inset by one, two and three rims from the sides.
    const double rim = w * 0.022;
    const double corner = w * 0.08;
    RoundedRect(cr, -w / 2, -h / 2, w, h, corner);
    FillGoldRim(cr, h);

    RoundedRect(cr, -w / 2 + rim, -h / 2 + rim, w - 2 * rim, h - 2 * rim, corner * 0.85);
    // The ramp spans the whole panel, not just the inset plate, so its extreme shades fall under
    // the gold rim.
    FillVertical(cr, -h / 2, h / 2, Lighter(kPlate, 0.2), Darker(kPlate, 0.3), 0.97);

    // The title band and a sheen over it, as on the top panel's glass; as tall as the title's
    // line on the panels' heights, so no empty strip shows under it.
    const double band = h * 0.11;
    RoundedRect(cr, -w / 2 + 2 * rim, -h / 2 + 2 * rim, w - 4 * rim, band, corner * 0.7);
    SetColor(cr, Darker(kPlate, 0.35), 0.7);
    cairo_fill(cr);
    RoundedRect(cr, -w / 2 + 3 * rim, -h / 2 + 2.5 * rim, w - 6 * rim, band * 0.42, corner * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    cairo_set_line_width(cr, rim * 0.5);
    // The band ends at 2 * rim + band below the top edge, and this line runs one rim lower, over
    // the middle 72% of the width.
    cairo_move_to(cr, -w * 0.36, -h / 2 + 2 * rim + band + rim);
    cairo_line_to(cr, w * 0.36, -h / 2 + 2 * rim + band + rim);
    SetColor(cr, palette::kGold, 0.55);
    cairo_stroke(cr);
}

void PaintPillButton(cairo_t* cr, double w, double h, Rgb base) {
    const double rim = h * 0.07;
    RoundedRect(cr, -w / 2, -h / 2, w, h, h / 2);
    SetColor(cr, Darker(base, 0.55));
    cairo_fill(cr);
    // Taking the rim off the radius too keeps the round ends concentric: with h = 1 the plate is
    // 0.86 high and its radius 0.43, exactly half.
    RoundedRect(cr, -w / 2 + rim, -h / 2 + rim, w - 2 * rim, h - 2 * rim, h / 2 - rim);
    FillVertical(cr, -h / 2, h / 2, Lighter(base, 0.35), Darker(base, 0.2));
    // The gloss across the upper half.
    RoundedRect(cr, -w / 2 + 3 * rim, -h / 2 + 1.6 * rim, w - 6 * rim, h * 0.36, h * 0.18);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
    cairo_fill(cr);
}

void PaintRoundButton(cairo_t* cr) {
    PaintRimmedPlate(cr, palette::kFrameEdge, Lighter(kPlate, 0.55), Darker(kPlate, 0.1));
}

void PaintTapSign(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, 0, 0, 0.1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.05);
    // Painting each circle before starting the next empties the path; otherwise cairo_arc would
    // draw a line from the last circle to this one.
    cairo_arc(cr, 0, 0, 0.2, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_arc(cr, 0, 0, 0.3, 0, 2 * kPi);
    cairo_stroke(cr);
}

void PaintMotionSign(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, 0.12, 0, 0.14, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.06);
    for (const double y : {-0.12, 0.0, 0.12}) {
        // The middle streak starts at -0.3 and the outer two at -0.18, so it is twice as long. All
        // stop at -0.06, just short of the ball's left edge at -0.02.
        cairo_move_to(cr, -0.3 + std::abs(y), y);
        cairo_line_to(cr, -0.06, y);
    }
    cairo_stroke(cr);
}

void PaintSoundSign(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, -0.26, -0.09);
    cairo_line_to(cr, -0.12, -0.09);
    cairo_line_to(cr, 0.04, -0.24);
    cairo_line_to(cr, 0.04, 0.24);
    cairo_line_to(cr, -0.12, 0.09);
    cairo_line_to(cr, -0.26, 0.09);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double r : {0.14, 0.25}) {
        cairo_arc(cr, 0.04, 0, r, -kPi / 4, kPi / 4);
        // Stroked inside the loop because a second arc on the same path would be joined to the
        // first by a line.
        cairo_stroke(cr);
    }
}

void PaintMusicSign(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const double x : {-0.16, 0.18}) {
        cairo_save(cr);
        // The left head sits 0.05 lower, matching the slant of the bar that joins the stems.
        cairo_translate(cr, x, x < 0 ? 0.17 : 0.12);
        cairo_scale(cr, 1.25, 1);
        cairo_arc(cr, 0, 0, 0.08, 0, 2 * kPi);
        // Restored before the fill, since only the path needs the stretch that turns the circle
        // into an oval.
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 0.05);
    // One line goes up the left stem, across and down the right. The stems stand at -0.07 and
    // 0.27, just inside the heads' right edges at -0.06 and 0.28.
    cairo_move_to(cr, -0.07, 0.17);
    cairo_line_to(cr, -0.07, -0.2);
    cairo_line_to(cr, 0.27, -0.26);
    cairo_line_to(cr, 0.27, 0.12);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.09);
    // A second, thicker stroke 0.04 lower makes the joining bar heavier than the stems.
    cairo_move_to(cr, -0.07, -0.16);
    cairo_line_to(cr, 0.27, -0.22);
    cairo_stroke(cr);
}

void PaintPauseSign(cairo_t* cr) {
    // Dark-edged so the bars still read on the plate's light sheen at a phone's small size.
    for (const double x : {-0.11, 0.11}) {
        RoundedRect(cr, x - 0.065, -0.22, 0.13, 0.44, 0.04);
    }
    cairo_set_line_width(cr, 0.04);
    SetColor(cr, palette::kInk);
    // The stroke straddles the bars' edges, and the white fill then covers its inner half, leaving
    // 0.02 of dark edge outside. Filling first would thin the bars.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void PaintOffMarker(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -0.3, -0.3);
    cairo_line_to(cr, 0.3, 0.3);
    cairo_set_line_width(cr, 0.16);
    SetColor(cr, palette::kInk);
    // The path is kept and stroked again narrower, so 0.035 of ink shows on either side of the
    // coloured line.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.09);
    SetColor(cr, palette::kPieces[0]);
    cairo_stroke(cr);
}

void PaintTick(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, -0.3, 0.02);
    cairo_line_to(cr, -0.08, 0.26);
    cairo_line_to(cr, 0.32, -0.26);
    cairo_set_line_width(cr, 0.2);
    SetColor(cr, palette::kInk);
    // The same two strokes as in PaintOffMarker, here leaving 0.045 of ink around the colour.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.11);
    SetColor(cr, palette::kPieces[3]);
    cairo_stroke(cr);
}

void PaintDimmer(cairo_t* cr) {
    cairo_rectangle(cr, -0.5, -0.5, 1, 1);
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.12, 0.6);
    cairo_fill(cr);
}

void PaintAdvertScreen(cairo_t* cr, double w, double h) {
    constexpr Rgb kTop{.r = 0.04, .g = 0.30, .b = 0.36};
    constexpr Rgb kBottom{.r = 0.05, .g = 0.06, .b = 0.20};
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    FillVertical(cr, -h / 2, h / 2, kTop, kBottom);
    // Broad diagonal bands, as a placeholder is marked in print, faint enough for text on top.
    cairo_save(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    // The slanted bands run past the screen's sides, so the clip trims them; the restore below
    // lifts it again.
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.045);
    const double band = w * 0.12;
    // Each band leans right by h on its way down. Starting h left of the screen makes the first
    // one reach the left edge at the bottom, so that corner is not left bare. A step of two bands
    // makes gaps as wide as the bands, and it advances only when w is above zero.
    for (double x = -w / 2 - h; x < w / 2 + h; x += 2 * band) {
        cairo_move_to(cr, x, -h / 2);
        cairo_line_to(cr, x + band, -h / 2);
        cairo_line_to(cr, x + band + h, h / 2);
        cairo_line_to(cr, x + h, h / 2);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintTapHand(cairo_t* cr) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0.15, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.7);
    // Both stops share one colour and only the opacity falls, from 0.7 to 0, so the glow fades out
    // without changing hue.
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_arc(cr, 0, 0, 0.5, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, 0, 0, 0.2, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Keeps the circle for the outline, which then lies half over the white, from radius 0.175 to
    // 0.225.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.05);
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.26);
    cairo_stroke(cr);
}

}  // namespace lantaro::art
