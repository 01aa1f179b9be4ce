/*
 * Draws the hearts, gems and shop plates as Cairo vector paths around the origin, with y pointing
 * down. Each picture is layered from back to front: a filled body, then its outline or inner
 * plate, then details such as a highlight or facets. The heart and the gem have fixed sizes, while
 * the panel and the button derive their rims, corners and sheen from the w and h they are given.
 */
#include "art/EconomyPainter.h"

#include "art/Fills.h"
#include "art/Palette.h"
#include "art/Shapes.h"

#include <algorithm>

namespace lantaro::art {

namespace {

constexpr Rgb kHeartRed{.r = 0.93, .g = 0.16, .b = 0.30};
constexpr Rgb kSocket{.r = 0.09, .g = 0.05, .b = 0.18};
constexpr Rgb kGemCyan{.r = 0.25, .g = 0.85, .b = 0.95};
constexpr Rgb kCream{.r = 1.00, .g = 0.96, .b = 0.88};
// The pill buttons' green: a shop's advert button and a popup's read as the same action.
constexpr Rgb kButtonGreen = palette::kPieces[3];

// Builds the outline from the bottom tip, up the left lobe to the notch and down the right lobe as
// a mirror image. Size 0.92 gives s = 0.46, so the tip lies at y = 0.437 and the notch at y =
// -0.207.
void HeartPath(cairo_t* cr, double size) {
    const double s = size / 2;
    cairo_move_to(cr, 0, s * 0.95);
    cairo_curve_to(cr, -s * 1.1, s * 0.15, -s * 0.95, -s * 0.85, -s * 0.45, -s * 0.85);
    cairo_curve_to(cr, -s * 0.15, -s * 0.85, 0, -s * 0.6, 0, -s * 0.45);
    cairo_curve_to(cr, 0, -s * 0.6, s * 0.15, -s * 0.85, s * 0.45, -s * 0.85);
    cairo_curve_to(cr, s * 0.95, -s * 0.85, s * 1.1, s * 0.15, 0, s * 0.95);
    cairo_close_path(cr);
}

}  // namespace

void PaintHeart(cairo_t* cr, bool filled) {
    HeartPath(cr, 0.92);
    if (filled) {
        cairo_pattern_t* red = cairo_pattern_create_radial(-0.12, -0.18, 0.05, 0, 0, 0.55);
        AddStop(red, 0, Lighter(kHeartRed, 0.5));
        AddStop(red, 0.65, kHeartRed);
        AddStop(red, 1, Darker(kHeartRed, 0.35));
        cairo_set_source(cr, red);
        // The context holds its own reference to the pattern, so ours can go before the fill.
        cairo_pattern_destroy(red);
    } else {
        SetColor(cr, Lighter(kSocket, 0.2));
    }
    // The path is kept so that the outline below follows the same curve.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.06);
    SetColor(cr, filled ? Darker(kHeartRed, 0.5) : Lighter(kSocket, 0.45));
    cairo_stroke(cr);
    if (filled) {
        cairo_arc(cr, -0.2, -0.2, 0.08, 0, 6.2832);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
    }
}

void PaintGem(cairo_t* cr) {
    // A brilliant seen from the side: a flat crown over a pointed pavilion.
    cairo_move_to(cr, -0.45, -0.12);
    cairo_line_to(cr, -0.25, -0.38);
    cairo_line_to(cr, 0.25, -0.38);
    cairo_line_to(cr, 0.45, -0.12);
    cairo_line_to(cr, 0, 0.42);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(-0.45, -0.38, 0.45, 0.42);
    AddStop(body, 0, Lighter(kGemCyan, 0.55));
    AddStop(body, 0.5, kGemCyan);
    AddStop(body, 1, Darker(kGemCyan, 0.45));
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.04);
    SetColor(cr, Darker(kGemCyan, 0.6));
    cairo_stroke(cr);
    // Facet lines.
    cairo_move_to(cr, -0.45, -0.12);
    cairo_line_to(cr, 0.45, -0.12);
    // One unbroken zigzag from the top edge down to the point and back up, so the lower facets
    // meet exactly at the tip.
    cairo_move_to(cr, -0.12, -0.38);
    cairo_line_to(cr, -0.2, -0.12);
    cairo_line_to(cr, 0, 0.42);
    cairo_line_to(cr, 0.2, -0.12);
    cairo_line_to(cr, 0.12, -0.38);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
}

void PaintShopPanel(cairo_t* cr, double w, double h) {
    // The rim follows the shorter side but the corners follow the height: a 4 x 2 panel gets a
    // 0.06 rim, an outer radius of 0.16 and an inner one of 0.14.
    const double rim = std::min(w, h) * 0.03;
    RoundedRect(cr, -w / 2, -h / 2, w, h, h * 0.08);
    FillGoldRim(cr, h);
    RoundedRect(cr, -w / 2 + rim, -h / 2 + rim, w - 2 * rim, h - 2 * rim, h * 0.07);
    FillVertical(cr, -h / 2, h / 2, kCream, Darker(kCream, 0.1));
}

void PaintShopButton(cairo_t* cr, double w, double h) {
    const double edge = h * 0.06;  // the outline stays inside the picture
    // The path is inset by half the outline. For 3 x 1 it is 2.94 x 0.94, and the 0.06 stroke
    // brings the picture back to exactly 3 x 1.
    RoundedRect(cr, -w / 2 + edge / 2, -h / 2 + edge / 2, w - edge, h - edge, (h - edge) / 2);
    cairo_pattern_t* green = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
    AddStop(green, 0, Lighter(kButtonGreen, 0.35));
    AddStop(green, 1, Darker(kButtonGreen, 0.3));
    cairo_set_source(cr, green);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(green);
    cairo_set_line_width(cr, edge);
    SetColor(cr, Darker(kButtonGreen, 0.5));
    cairo_stroke(cr);
    // The sheen's radius is half its height, which makes it a pill too; it covers the band from
    // 0.1 h to 0.42 h below the top.
    RoundedRect(cr, -w / 2 + h * 0.15, -h / 2 + h * 0.1, w - h * 0.3, h * 0.32, h * 0.16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
}

}  // namespace lantaro::art
