#include "art/BoostPainter.h"

#include <numbers>

#include "art/Fills.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kPlate{.r = 0.30, .g = 0.17, .b = 0.52};
constexpr Rgb kWhite{.r = 1, .g = 1, .b = 1};
constexpr Rgb kWood{.r = 0.72, .g = 0.45, .b = 0.22};
constexpr Rgb kSkin{.r = 1.00, .g = 0.84, .b = 0.66};

void Disc(cairo_t* cr, double x, double y, double r, Rgb fill, Rgb rim, double rimWidth) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
}

// A green plus in a white ring.
void PlusBadge(cairo_t* cr, double x, double y, double r) {
    Disc(cr, x, y, r, palette::kPieces[3], kWhite, r * 0.25);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, r * 0.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - r * 0.5, y);
    cairo_line_to(cr, x + r * 0.5, y);
    cairo_move_to(cr, x, y - r * 0.5);
    cairo_line_to(cr, x, y + r * 0.5);
    cairo_stroke(cr);
}

}  // namespace

void PaintBoostPlate(cairo_t* cr) {
    PaintRimmedPlate(cr, palette::kGold, Lighter(kPlate, 0.45), Darker(kPlate, 0.25));
}

void PaintExtraMovesSign(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, palette::kPieces[4]);
    cairo_set_line_width(cr, 0.11);
    cairo_arc(cr, -0.04, 0.02, 0.24, kPi * 0.15, kPi * 1.65);
    cairo_stroke(cr);
    // The arrow head at the open end of the loop.
    cairo_move_to(cr, 0.10, -0.34);
    cairo_line_to(cr, 0.24, -0.16);
    cairo_line_to(cr, 0.02, -0.10);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PaintExtraTimeSign(cairo_t* cr) {
    SetColor(cr, palette::kFrameEdge);
    RoundedRect(cr, -0.07, -0.42, 0.14, 0.10, 0.03);
    cairo_fill(cr);
    Disc(cr, -0.03, 0.03, 0.29, kWhite, palette::kFrameEdge, 0.07);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -0.03, 0.03);
    cairo_line_to(cr, -0.03, -0.16);
    cairo_move_to(cr, -0.03, 0.03);
    cairo_line_to(cr, 0.10, 0.10);
    cairo_stroke(cr);
}

void PaintHammerSign(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 4);
    SetColor(cr, kWood);
    RoundedRect(cr, -0.05, -0.12, 0.10, 0.56, 0.04);
    cairo_fill(cr);
    cairo_pattern_t* steel = cairo_pattern_create_linear(0, -0.36, 0, -0.12);
    AddStop(steel, 0, Lighter(palette::kSteel, 0.55));
    AddStop(steel, 1, palette::kSteel);
    cairo_set_source(cr, steel);
    RoundedRect(cr, -0.28, -0.36, 0.56, 0.24, 0.05);
    cairo_fill(cr);
    cairo_pattern_destroy(steel);
    cairo_restore(cr);
}

void PaintWandSign(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 0.09);
    cairo_move_to(cr, -0.30, 0.32);
    cairo_line_to(cr, 0.08, -0.06);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.14, -0.14);
    Polygon(cr, 5, 0.24, 0, 0.10);
    SetColor(cr, palette::kGold);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, -0.18 + 0.14 * i, -0.30 + 0.06 * (i % 2), 0.035, 0, 2 * kPi);
        SetColor(cr, palette::kPieces[static_cast<std::size_t>(i * 2)]);
        cairo_fill(cr);
    }
}

void PaintHandSign(cairo_t* cr) {
    SetColor(cr, kSkin);
    RoundedRect(cr, -0.22, -0.06, 0.42, 0.38, 0.12);
    cairo_fill(cr);
    for (int finger = 0; finger < 4; ++finger) {
        const double x = -0.22 + 0.105 * finger;
        RoundedRect(cr, x, -0.36 + 0.03 * (finger == 0 || finger == 3), 0.095, 0.36, 0.045);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 0.18, 0.04);
    cairo_rotate(cr, kPi / 5);
    RoundedRect(cr, -0.05, -0.20, 0.10, 0.26, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
    SetColor(cr, Darker(kSkin, 0.3));
    cairo_set_line_width(cr, 0.02);
    cairo_move_to(cr, -0.12, 0.10);
    cairo_line_to(cr, 0.08, 0.10);
    cairo_stroke(cr);
}

void PaintCountBadge(cairo_t* cr) {
    Disc(cr, 0, 0, 0.42, palette::kPieces[0], kWhite, 0.1);
}

void PaintPlusMarker(cairo_t* cr) {
    PlusBadge(cr, 0, 0, 0.42);
}

void PaintCheckMarker(cairo_t* cr) {
    Disc(cr, 0, 0, 0.42, palette::kPieces[3], kWhite, 0.1);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, -0.2, 0.0);
    cairo_line_to(cr, -0.05, 0.16);
    cairo_line_to(cr, 0.22, -0.16);
    cairo_stroke(cr);
}

void PaintLockCover(cairo_t* cr) {
    cairo_arc(cr, 0, 0, 0.47, 0, 2 * kPi);
    SetColor(cr, palette::kInk, 0.6);
    cairo_fill(cr);
    SetColor(cr, palette::kGold);
    cairo_set_line_width(cr, 0.07);
    cairo_arc(cr, 0, -0.06, 0.12, kPi, 2 * kPi);
    cairo_line_to(cr, 0.12, 0.02);
    cairo_move_to(cr, -0.12, 0.02);
    cairo_line_to(cr, -0.12, -0.06);
    cairo_stroke(cr);
    RoundedRect(cr, -0.18, 0.0, 0.36, 0.26, 0.05);
    cairo_fill(cr);
}

}  // namespace lantaro::art
