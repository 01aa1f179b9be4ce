/*
 * Draws round portrait badges: a shared shadow and white rim, then either a generated face or a
 * given picture inside a disc of radius 0.41. The generated face takes its colours from the
 * variant number, and its clothes and hair are darker shades of the background. Both kinds clip to
 * the disc between a save and a restore, so the clip does not outlast the picture.
 */
#include "art/FriendPicturePainter.h"

#include <array>
#include <cmath>

#include "art/Palette.h"

namespace lantaro::art {

namespace {

constexpr std::array<Rgb, 8> kBackgrounds{{
    {0.20, 0.55, 0.95},
    {0.95, 0.45, 0.20},
    {0.30, 0.75, 0.40},
    {0.70, 0.35, 0.90},
    {0.95, 0.30, 0.45},
    {0.15, 0.70, 0.75},
    {0.95, 0.75, 0.20},
    {0.45, 0.40, 0.85},
}};
constexpr std::array<Rgb, 4> kSkins{{
    {1.00, 0.88, 0.76},
    {0.93, 0.74, 0.56},
    {0.72, 0.52, 0.36},
    {0.45, 0.30, 0.20},
}};

void Disc(cairo_t* cr, double x, double y, double radius) {
    // Without a new sub-path the arc would be joined by a line to the current point, as between
    // the two eyes.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
}

// The badge's shadow and white rim, which every picture shares.
void PaintRim(cairo_t* cr) {
    Disc(cr, 0, 0.03, 0.48);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Disc(cr, 0, 0, 0.47);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

}  // namespace

void PaintFriendPicture(cairo_t* cr, int variant) {
    // The second modulo brings negative variants into range: -1 becomes kFriendPictures - 1.
    // Variant 13 takes background 5 and skin 1; v / 8 fits the four skins only while
    // kFriendPictures is at most 32.
    const int v = ((variant % kFriendPictures) + kFriendPictures) % kFriendPictures;
    const Rgb back = kBackgrounds[static_cast<std::size_t>(v % 8)];
    const Rgb skin = kSkins[static_cast<std::size_t>(v / 8)];
    const Rgb hair = Darker(back, 0.55);
    PaintRim(cr);
    cairo_pattern_t* ground = cairo_pattern_create_radial(-0.12, -0.18, 0.05, 0, 0, 0.42);
    AddStop(ground, 0, Lighter(back, 0.4));
    AddStop(ground, 1, back);
    Disc(cr, 0, 0, 0.41);
    cairo_set_source(cr, ground);
    cairo_pattern_destroy(ground);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The disc kept by the fill becomes the clip, which cuts off the lower part of the shoulders.
    cairo_clip(cr);
    // shoulders
    cairo_save(cr);
    cairo_translate(cr, 0, 0.42);
    cairo_scale(cr, 0.32, 0.2);
    Disc(cr, 0, 0, 1);
    // The path survives the restore, so the unit circle stays an ellipse 0.64 wide and 0.4 high.
    cairo_restore(cr);
    SetColor(cr, Darker(back, 0.3));
    cairo_fill(cr);
    // head and hair
    Disc(cr, 0, -0.02, 0.2);
    SetColor(cr, skin);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // With y down, 189 to 351 degrees runs over the top of the head; closing it draws the straight
    // fringe.
    cairo_arc(cr, 0, -0.04, 0.215, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    SetColor(cr, hair);
    cairo_fill(cr);
    cairo_restore(cr);
    // eyes and smile
    for (const double x : {-0.07, 0.07}) {
        Disc(cr, x, -0.01, 0.028);
    }
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // From 36 to 144 degrees the arc passes through the bottom, which makes a smile; it is stroked
    // in the ink colour set for the eyes.
    cairo_arc(cr, 0, 0.04, 0.07, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 0.03);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void PaintPortrait(cairo_t* cr, cairo_surface_t* picture) {
    PaintRim(cr);
    const double side = cairo_image_surface_get_width(picture);
    cairo_save(cr);
    Disc(cr, 0, 0, 0.41);
    cairo_clip(cr);
    cairo_scale(cr, 0.82 / side, 0.82 / side);
    // The offset is in picture pixels because the scale is already set. Only the width is
    // measured, so the picture must be square to fill the disc evenly.
    cairo_set_source_surface(cr, picture, -side / 2, -side / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintPictureMark(cairo_t* cr) {
    Disc(cr, 0, 0, 0.46);
    cairo_set_line_width(cr, 0.08);
    SetColor(cr, {1.0, 0.80, 0.20});
    cairo_stroke(cr);
}

}  // namespace lantaro::art
