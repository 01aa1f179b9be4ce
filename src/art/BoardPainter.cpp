#include "art/BoardPainter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

constexpr double kHalf = kSquare / 2;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kEdgeLine = 0.04;
// The radius of the frame's turn round a hole's corner.
constexpr double kFillet = 0.12;
// How far past a hole's middle an inner corner lays the band: up to where the hole's next
// corner begins to turn.
constexpr double kCornerReach = kHalf - kFrameWidth - kFillet;

// A vertical gradient fill of the current path, lighter at the top.
void FillBevel(cairo_t* cr, Rgb base, double top, double bottom, double alpha = 1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(p, 0, Lighter(base, 0.3), alpha);
    AddStop(p, 1, Darker(base, 0.15), alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1) {
    cairo_set_line_width(cr, width);
    SetColor(cr, c, alpha);
    cairo_stroke(cr);
}

void FrameFill(cairo_t* cr) {
    SetColor(cr, palette::kFrame);
    cairo_fill(cr);
}

// The gold line along the frame's outer side, inside its band.
void EdgeLine(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Stroke(cr, palette::kFrameEdge, kEdgeLine);
}

}  // namespace

void PaintSquare(cairo_t* cr, bool dark) {
    const Rgb base = dark ? palette::kSquareDark : palette::kSquareLight;
    cairo_rectangle(cr, -kHalf, -kHalf, kSquare, kSquare);
    FillBevel(cr, base, -kHalf, kHalf);
    cairo_new_path(cr);
    // A faint inner rim keeps neighbouring squares apart without a hard grid.
    RoundedRect(cr, -kHalf + 0.03, -kHalf + 0.03, kSquare - 0.06, kSquare - 0.06, 0.1);
    Stroke(cr, Darker(base, 0.1), 0.02, 0.5);
}

void PaintSelectionRing(cairo_t* cr) {
    // A dark edge under the gold, so the ring reads on the light squares as on the dark ones.
    const double inset = 0.07;
    const double side = kSquare - 2 * inset;
    RoundedRect(cr, -kHalf + inset, -kHalf + inset, side, side, 0.18);
    Stroke(cr, palette::kFrameEdge, 0.16);
    RoundedRect(cr, -kHalf + inset, -kHalf + inset, side, side, 0.18);
    Stroke(cr, Lighter(palette::kGold, 0.2), 0.09);
}

void PaintBlock(cairo_t* cr, bool secondLayer) {
    const Rgb base = secondLayer ? palette::kJellyDeep : palette::kJelly;
    const double inset = secondLayer ? 0.1 : 0.04;
    const double side = kSquare - 2 * inset;
    RoundedRect(cr, -kHalf + inset, -kHalf + inset, side, side, 0.16);
    FillBevel(cr, base, -kHalf, kHalf, 0.8);
    Stroke(cr, Darker(base, 0.3), 0.035, 0.9);
    RoundedRect(cr, -kHalf + inset + 0.08, -kHalf + inset + 0.06, side - 0.16, 0.16, 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void PaintWire(cairo_t* cr) {
    cairo_save(cr);
    RoundedRect(cr, -kHalf + 0.04, -kHalf + 0.04, kSquare - 0.08, kSquare - 0.08, 0.12);
    cairo_clip_preserve(cr);
    cairo_set_source_rgba(cr, 0.4, 0.45, 0.55, 0.15);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double d = -1.2; d <= 1.2; d += 0.3) {
        cairo_move_to(cr, d - 0.7, -0.7);
        cairo_line_to(cr, d + 0.7, 0.7);
        cairo_move_to(cr, d + 0.7, -0.7);
        cairo_line_to(cr, d - 0.7, 0.7);
    }
    cairo_set_line_width(cr, 0.06);
    SetColor(cr, Darker(palette::kWire, 0.35));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.03);
    SetColor(cr, Lighter(palette::kWire, 0.4));
    cairo_stroke(cr);
    cairo_restore(cr);
    RoundedRect(cr, -kHalf + 0.04, -kHalf + 0.04, kSquare - 0.08, kSquare - 0.08, 0.12);
    Stroke(cr, Darker(palette::kWire, 0.3), 0.06);
}

void PaintSolid(cairo_t* cr) {
    const Rgb stone = palette::kStone;
    RoundedRect(cr, -kHalf + 0.05, -kHalf + 0.05, kSquare - 0.1, kSquare - 0.1, 0.14);
    FillBevel(cr, stone, -kHalf, kHalf);
    Stroke(cr, Darker(stone, 0.45), 0.04);
    RoundedRect(cr, -kHalf + 0.13, -kHalf + 0.12, kSquare - 0.26, kSquare - 0.3, 0.1);
    Stroke(cr, Lighter(stone, 0.35), 0.03, 0.7);
    // Cracks
    cairo_move_to(cr, -0.3, -0.25);
    cairo_line_to(cr, -0.1, -0.05);
    cairo_line_to(cr, -0.18, 0.12);
    cairo_move_to(cr, -0.1, -0.05);
    cairo_line_to(cr, 0.15, 0.02);
    cairo_move_to(cr, 0.2, 0.28);
    cairo_line_to(cr, 0.3, 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Stroke(cr, Darker(stone, 0.5), 0.035);
}

void PaintUndestroyable(cairo_t* cr) {
    const Rgb steel = palette::kSteel;
    RoundedRect(cr, -kHalf + 0.03, -kHalf + 0.03, kSquare - 0.06, kSquare - 0.06, 0.08);
    FillBevel(cr, steel, -kHalf, kHalf);
    Stroke(cr, Darker(steel, 0.5), 0.04);
    cairo_save(cr);
    RoundedRect(cr, -kHalf + 0.03, -kHalf + 0.03, kSquare - 0.06, kSquare - 0.06, 0.08);
    cairo_clip(cr);
    cairo_move_to(cr, -0.6, 0.1);
    cairo_line_to(cr, 0.1, -0.6);
    cairo_line_to(cr, 0.35, -0.6);
    cairo_line_to(cr, -0.6, 0.35);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    for (const double x : {-0.4, 0.4}) {
        for (const double y : {-0.4, 0.4}) {
            cairo_arc(cr, x, y, 0.065, 0, kTau);
            FillBevel(cr, Lighter(steel, 0.25), y - 0.065, y + 0.065);
            Stroke(cr, Darker(steel, 0.5), 0.02);
        }
    }
}

void PaintThriving(cairo_t* cr) {
    struct Blob {
        double x, y, r;
    };
    static constexpr std::array<Blob, 7> kBlobs{{{-0.28, 0.2, 0.26},
                                                 {0.28, 0.22, 0.25},
                                                 {0, 0.28, 0.24},
                                                 {-0.22, -0.18, 0.27},
                                                 {0.24, -0.2, 0.26},
                                                 {0, -0.32, 0.2},
                                                 {0, 0, 0.3}}};
    for (const Blob& b : kBlobs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, b.r, 0, kTau);
    }
    SetColor(cr, Darker(palette::kLeaf, 0.45));
    cairo_set_line_width(cr, 0.06);
    cairo_stroke_preserve(cr);
    FillBevel(cr, palette::kLeaf, -kHalf, kHalf);
    cairo_new_path(cr);
    for (const Blob& b : kBlobs) {
        cairo_arc(cr, b.x - b.r * 0.3, b.y - b.r * 0.35, b.r * 0.28, 0, kTau);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.35);
        cairo_fill(cr);
    }
}

void PaintOutlineStraight(cairo_t* cr, bool variant) {
    // Beside a square, 0.425 from its centre, the square on the +x side: the band shows on the
    // -x side and the rest reaches under the square.
    const double half = kFrameWidth + 0.175;
    const double end = kHalf + 0.01;
    cairo_rectangle(cr, -half, -end, 2 * half, 2 * end);
    if (variant) {
        // Darker towards the middle only: where pieces meet, and where corner pieces cover the
        // ends, every band has the plain colour.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, -end, 0, end);
        const double plain = (end - kCornerReach) / (2 * end);
        const Rgb shade = Mix(palette::kFrame, palette::kFrameEdge, 0.12);
        AddStop(p, 0, palette::kFrame);
        AddStop(p, plain, palette::kFrame);
        AddStop(p, 0.5, shade);
        AddStop(p, 1 - plain, palette::kFrame);
        AddStop(p, 1, palette::kFrame);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        FrameFill(cr);
    }
    const double line = -half + kEdgeLine / 2;
    cairo_move_to(cr, line, -end);
    cairo_line_to(cr, line, end);
    EdgeLine(cr);
}

void PaintOutlineInnerCorner(cairo_t* cr) {
    // A hole with squares to the left and above, drawn over the straight pieces of both sides:
    // the band turns round the corner and runs on up to where the hole's next corner may begin
    // to turn. Outside the hole it covers only the two squares (and where the board pinches,
    // the hole across the corner, which has the same corner).
    const double reach = kHalf + kFrameWidth;
    const double band = -kHalf + kFrameWidth;
    const double turn = band + kFillet;
    cairo_move_to(cr, -reach, -reach);
    cairo_line_to(cr, kHalf, -reach);
    cairo_line_to(cr, kHalf, -kHalf);
    cairo_line_to(cr, kCornerReach, -kHalf);
    cairo_line_to(cr, kCornerReach, band);
    cairo_line_to(cr, turn, band);
    cairo_arc_negative(cr, turn, turn, kFillet, -std::numbers::pi / 2, std::numbers::pi);
    cairo_line_to(cr, band, kCornerReach);
    cairo_line_to(cr, -kHalf, kCornerReach);
    cairo_line_to(cr, -kHalf, kHalf);
    cairo_line_to(cr, -reach, kHalf);
    cairo_close_path(cr);
    FrameFill(cr);
    const double line = band - kEdgeLine / 2;
    cairo_move_to(cr, kCornerReach, line);
    cairo_line_to(cr, turn, line);
    cairo_arc_negative(cr, turn, turn, kFillet + kEdgeLine / 2, -std::numbers::pi / 2,
                       std::numbers::pi);
    cairo_line_to(cr, line, kCornerReach);
    EdgeLine(cr);
}

void PaintOutlineOuterCorner(cairo_t* cr) {
    // The frame round a whole square, rounded at its bottom right corner, which sticks out of
    // the board. Its other sides lie under neighbouring squares or over straight pieces just
    // like them. The board moves corner pieces 0.015 towards their corner; this moves back.
    cairo_translate(cr, -0.015, -0.015);
    const double reach = kHalf + kFrameWidth;
    cairo_move_to(cr, -kHalf, -reach);
    cairo_line_to(cr, kHalf, -reach);
    cairo_line_to(cr, kHalf, -kHalf);
    cairo_line_to(cr, reach, -kHalf);
    cairo_line_to(cr, reach, kHalf);
    cairo_arc(cr, kHalf, kHalf, kFrameWidth, 0, std::numbers::pi / 2);
    cairo_line_to(cr, -kHalf, reach);
    cairo_line_to(cr, -kHalf, kHalf);
    cairo_line_to(cr, -reach, kHalf);
    cairo_line_to(cr, -reach, -kHalf);
    cairo_line_to(cr, -kHalf, -kHalf);
    cairo_close_path(cr);
    FrameFill(cr);
    const double line = reach - kEdgeLine / 2;
    cairo_move_to(cr, -kHalf, -line);
    cairo_line_to(cr, kHalf, -line);
    cairo_move_to(cr, -line, -kHalf);
    cairo_line_to(cr, -line, kHalf);
    cairo_move_to(cr, line, -kHalf);
    cairo_line_to(cr, line, kHalf);
    cairo_arc(cr, kHalf, kHalf, line - kHalf, 0, std::numbers::pi / 2);
    cairo_line_to(cr, -kHalf, line);
    EdgeLine(cr);
}

void PaintIngredientArrow(cairo_t* cr) {
    cairo_move_to(cr, -0.14, -0.34);
    cairo_line_to(cr, 0.14, -0.34);
    cairo_line_to(cr, 0.14, 0.0);
    cairo_line_to(cr, 0.3, 0.0);
    cairo_line_to(cr, 0, 0.34);
    cairo_line_to(cr, -0.3, 0.0);
    cairo_line_to(cr, -0.14, 0.0);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillBevel(cr, palette::kGold, -0.34, 0.34);
    Stroke(cr, Darker(palette::kGold, 0.5), 0.04);
}

void PaintBackdrop(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, -h / 2, 0, h / 2);
    AddStop(sky, 0, palette::kSkyTop);
    AddStop(sky, 1, palette::kSkyBottom);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Soft glowing dots, on fixed places relative to the picture so it never flickers.
    struct Glow {
        double x, y, r, a;
    };
    static constexpr std::array<Glow, 9> kGlows{{{-0.35, -0.42, 0.12, 0.10},
                                                 {0.30, -0.33, 0.07, 0.12},
                                                 {0.42, -0.1, 0.16, 0.07},
                                                 {-0.45, 0.05, 0.09, 0.09},
                                                 {0.1, 0.38, 0.14, 0.08},
                                                 {-0.25, 0.44, 0.06, 0.12},
                                                 {0.45, 0.32, 0.08, 0.1},
                                                 {-0.05, -0.25, 0.05, 0.1},
                                                 {-0.4, 0.3, 0.13, 0.06}}};
    const double unit = std::fmin(w, h);
    for (const Glow& g : kGlows) {
        const double x = g.x * w;
        const double y = g.y * h;
        const double r = g.r * unit;
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 1, g.a);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 1, 0);
        cairo_arc(cr, x, y, r, 0, kTau);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
}

}  // namespace lantaro::art
