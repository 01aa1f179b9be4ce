/*
 * Paints one map area from back to front: ground gradient, soft patches, small ground details,
 * larger scenery down both sides, then a shade along the top and bottom edges. The landscape index
 * is wrapped once into a kind, which picks the colour row and also the cases in GroundDetail and
 * SideThing. A single Scatter, seeded from the kind, is passed by reference through these steps,
 * so the order and number of its draws shape the picture: one extra draw shifts whatever follows.
 * The tree, cactus and rock helpers take the point where the thing stands, with y growing
 * downwards, and a scale s.
 */
#include "art/MapLandscapePainter.h"

#include <cmath>
#include <cstdint>

#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

struct Landscape {
    Rgb top;     // ground colour at the area's top
    // Darkened, it also colours the forest's spots, the desert's ripples and the shade at the
    // edges, so a change here shows in those too.
    Rgb bottom;  // and at its bottom
    Rgb patch;   // softer patches of ground
    Rgb accent;  // flowers, sparkles, ripples
};

// Row order must match the case numbers in GroundDetail and SideThing: row 2 holds the desert
// colours and case 2 there draws cacti and rocks. If kMapLandscapes grows without a new row, the
// added entry is all black; without new cases it falls to the default ones and gets palms and
// white ripples.
constexpr std::array<Landscape, kMapLandscapes> kLandscapes{{
    {{0.55, 0.82, 0.38}, {0.42, 0.74, 0.30}, {0.62, 0.88, 0.45}, {1.00, 0.90, 0.35}},  // meadow
    {{0.20, 0.52, 0.30}, {0.16, 0.44, 0.26}, {0.26, 0.60, 0.34}, {0.95, 0.35, 0.30}},  // forest
    {{0.97, 0.83, 0.52}, {0.93, 0.74, 0.42}, {1.00, 0.89, 0.63}, {0.85, 0.55, 0.30}},  // desert
    {{0.88, 0.94, 1.00}, {0.78, 0.88, 0.98}, {0.96, 0.98, 1.00}, {0.55, 0.75, 0.98}},  // snow
    {{0.25, 0.72, 0.86}, {0.16, 0.58, 0.80}, {0.40, 0.82, 0.90}, {0.98, 0.92, 0.70}},  // lagoon
}};

// The same scenery at every drawing: a small generator of its own.
class Scatter {
  public:
    // The large factor, wrapping modulo 2^32, throws neighbouring seeds far apart, so kinds 0 and
    // 1 do not start on similar numbers.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // Steps the generator and scales the result into the range from low to just under high. If the
    // kept bits are 8388608, half of 16777216, then Next(0.8, 1.25) gives 1.025.
    double Next(double low, double high) {
        state_ = state_ * 1664525u + 1013904223u;
        // Only the upper 24 bits are used, as the low bits of a generator that wraps at a power of
        // two repeat in short cycles.
        return low + (high - low) * static_cast<double>(state_ >> 8) / 16777216.0;
    }

  private:
    std::uint32_t state_;
};

// Drawn before the thing that casts it, so that the thing covers the middle of it.
void Shadow(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y, r, r * 0.35);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill(cr);
}

// The crown is centred 0.6 s above the foot with radius 0.42 s, so its underside hangs at 0.18 s
// and hides the trunk's top, which ends at 0.35 s.
void RoundTree(cairo_t* cr, double x, double y, double s) {
    Shadow(cr, x, y + 0.05, 0.45 * s);
    cairo_rectangle(cr, x - 0.07 * s, y - 0.35 * s, 0.14 * s, 0.4 * s);
    SetColor(cr, {0.50, 0.32, 0.18});
    cairo_fill(cr);
    cairo_pattern_t* leaf =
        cairo_pattern_create_radial(x - 0.15 * s, y - 0.75 * s, 0.05, x, y - 0.6 * s, 0.5 * s);
    AddStop(leaf, 0, {0.55, 0.85, 0.35});
    AddStop(leaf, 1, {0.18, 0.52, 0.20});
    cairo_set_source(cr, leaf);
    // The context holds its own reference to the pattern from cairo_set_source on, so ours can be
    // dropped before the fill.
    cairo_pattern_destroy(leaf);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - 0.6 * s, 0.42 * s, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Three triangles stacked from the bottom up, each narrower, a little lighter and painted over the
// tip of the one below.
void Pine(cairo_t* cr, double x, double y, double s, Rgb green, bool snowy) {
    Shadow(cr, x, y + 0.04, 0.4 * s);
    cairo_rectangle(cr, x - 0.06 * s, y - 0.2 * s, 0.12 * s, 0.24 * s);
    SetColor(cr, {0.42, 0.27, 0.16});
    cairo_fill(cr);
    for (int tier = 0; tier < 3; ++tier) {
        // With s = 1 the bases lie 0.15, 0.45 and 0.75 above the foot and the half widths are
        // 0.42, 0.32 and 0.22; the last tip ends 1.25 above the foot.
        const double base = y - 0.15 * s - tier * 0.3 * s;
        const double half = (0.42 - tier * 0.1) * s;
        cairo_move_to(cr, x - half, base);
        cairo_line_to(cr, x, base - 0.5 * s);
        cairo_line_to(cr, x + half, base);
        cairo_close_path(cr);
        SetColor(cr, Lighter(green, tier * 0.08));
        cairo_fill(cr);
        if (snowy) {
            // At 0.28 s above its base the triangle has narrowed to 0.44 of its half width, so
            // 0.45 lets the snow just cover both slopes.
            cairo_move_to(cr, x - half * 0.45, base - 0.28 * s);
            cairo_line_to(cr, x, base - 0.5 * s);
            cairo_line_to(cr, x + half * 0.45, base - 0.28 * s);
            cairo_close_path(cr);
            SetColor(cr, {1, 1, 1}, 0.95);
            cairo_fill(cr);
        }
    }
}

void Flower(cairo_t* cr, double x, double y, Rgb petal) {
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5;
        // The five petals share one path; without a new sub-path each arc would be joined to the
        // petal before by a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 0.07 * std::cos(a), y + 0.07 * std::sin(a), 0.055, 0, 2 * M_PI);
    }
    SetColor(cr, petal);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 0.04, 0, 2 * M_PI);
    SetColor(cr, {1, 0.95, 0.75});
    cairo_fill(cr);
}

void Mushroom(cairo_t* cr, double x, double y, double s) {
    cairo_rectangle(cr, x - 0.05 * s, y - 0.16 * s, 0.1 * s, 0.16 * s);
    SetColor(cr, {0.98, 0.95, 0.88});
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // As y points down, the angles from pi to 2 pi run over the top: this is the upper half of a
    // circle, and closing it gives the cap's flat underside.
    cairo_arc(cr, x, y - 0.15 * s, 0.17 * s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    SetColor(cr, {0.90, 0.22, 0.22});
    cairo_fill(cr);
    for (double dx : {-0.08, 0.06}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * s, y - 0.22 * s, 0.03 * s, 0, 2 * M_PI);
    }
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

void Cactus(cairo_t* cr, double x, double y, double s) {
    Shadow(cr, x, y, 0.3 * s);
    const Rgb green{0.30, 0.62, 0.32};
    // There is no save and restore here, so the round cap, like the line width and colour, stays
    // set on the context afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.18 * s);
    SetColor(cr, green);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 0.8 * s);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.12 * s);
    // Both arms are one path with two moves, each leaving the trunk sideways and then turning up.
    cairo_move_to(cr, x, y - 0.35 * s);
    cairo_line_to(cr, x - 0.22 * s, y - 0.35 * s);
    cairo_line_to(cr, x - 0.22 * s, y - 0.6 * s);
    cairo_move_to(cr, x, y - 0.5 * s);
    cairo_line_to(cr, x + 0.2 * s, y - 0.5 * s);
    cairo_line_to(cr, x + 0.2 * s, y - 0.72 * s);
    cairo_stroke(cr);
}

void Rock(cairo_t* cr, double x, double y, double s, Rgb colour) {
    Ellipse(cr, x, y, 0.28 * s, 0.18 * s);
    SetColor(cr, colour);
    cairo_fill(cr);
    Ellipse(cr, x - 0.07 * s, y - 0.06 * s, 0.12 * s, 0.06 * s);
    SetColor(cr, Lighter(colour, 0.35));
    cairo_fill(cr);
}

void Palm(cairo_t* cr, double x, double y, double s) {
    Ellipse(cr, x, y, 0.5 * s, 0.22 * s);
    SetColor(cr, {0.98, 0.90, 0.62});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.09 * s);
    SetColor(cr, {0.55, 0.38, 0.22});
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 0.05 * s, y - 0.4 * s, x + 0.15 * s, y - 0.6 * s, x + 0.1 * s,
                   y - 0.85 * s);
    cairo_stroke(cr);
    // The crown of leaves must sit where the trunk's curve ends, so these two offsets have to
    // change together with the curve's last point.
    const double tx = x + 0.1 * s;
    const double ty = y - 0.85 * s;
    SetColor(cr, {0.20, 0.62, 0.28});
    for (int leaf = 0; leaf < 5; ++leaf) {
        // Runs from -pi to 0 in quarter-pi steps, so the leaves fan from the left over the top to
        // the right.
        const double a = -M_PI + leaf * M_PI / 4;
        cairo_move_to(cr, tx, ty);
        // The first control point is lifted by 0.12 s and the end lowered by 0.1 s, which makes
        // each leaf arch and droop.
        cairo_curve_to(cr, tx + 0.3 * s * std::cos(a), ty + 0.3 * s * std::sin(a) - 0.12 * s,
                       tx + 0.45 * s * std::cos(a), ty + 0.45 * s * std::sin(a),
                       tx + 0.5 * s * std::cos(a), ty + 0.5 * s * std::sin(a) + 0.1 * s);
        cairo_set_line_width(cr, 0.1 * s);
        cairo_stroke(cr);
    }
}

void Sparkle(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha) {
    cairo_save(cr);
    // Polygon is given no centre, so the origin is moved to the spot and put back by the restore.
    cairo_translate(cr, x, y);
    Polygon(cr, 4, r, 0, r * 0.3);
    SetColor(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// One piece of scenery at the side of the path.
void SideThing(cairo_t* cr, int landscape, Scatter& scatter, double x, double y) {
    // The size is drawn first; forest, desert and snow then draw a second number to choose between
    // two things, while meadow and lagoon use just this one.
    const double s = scatter.Next(0.8, 1.25);
    switch (landscape) {
        case 0:
            RoundTree(cr, x, y, s);
            break;
        case 1:
            // About a quarter of the forest's things are mushrooms, the rest pines.
            if (scatter.Next(0, 1) < 0.25) {
                Mushroom(cr, x, y, s * 1.2);
            } else {
                Pine(cr, x, y, s * 1.1, {0.10, 0.38, 0.20}, false);
            }
            break;
        case 2:
            if (scatter.Next(0, 1) < 0.6) {
                Cactus(cr, x, y, s);
            } else {
                Rock(cr, x, y, s * 1.3, {0.78, 0.55, 0.38});
            }
            break;
        case 3:
            if (scatter.Next(0, 1) < 0.7) {
                Pine(cr, x, y, s, {0.20, 0.45, 0.42}, true);
            } else {
                Rock(cr, x, y, s * 1.2, {0.66, 0.74, 0.86});
            }
            break;
        default:
            Palm(cr, x, y, s);
            break;
    }
}

// Small things strewn over the ground, under the path.
void GroundDetail(cairo_t* cr, int landscape, Scatter& scatter, const Landscape& look, double x,
                  double y) {
    // Only the meadow takes a number from the scatter here, to choose between two flower colours.
    switch (landscape) {
        case 0:
            Flower(cr, x, y, scatter.Next(0, 1) < 0.5 ? look.accent : Rgb{1, 0.55, 0.70});
            break;
        case 1:
            Ellipse(cr, x, y, 0.12, 0.05);
            SetColor(cr, Darker(look.bottom, 0.25), 0.6);
            cairo_fill(cr);
            break;
        case 2:
            cairo_move_to(cr, x - 0.35, y);
            cairo_curve_to(cr, x - 0.15, y - 0.12, x + 0.15, y - 0.12, x + 0.35, y);
            cairo_set_line_width(cr, 0.05);
            SetColor(cr, Darker(look.bottom, 0.12), 0.7);
            cairo_stroke(cr);
            break;
        case 3:
            Sparkle(cr, x, y, 0.1, {1, 1, 1}, 0.9);
            break;
        default:
            cairo_move_to(cr, x - 0.3, y);
            cairo_curve_to(cr, x - 0.1, y - 0.1, x + 0.1, y + 0.1, x + 0.3, y);
            cairo_set_line_width(cr, 0.05);
            SetColor(cr, {1, 1, 1}, 0.55);
            cairo_stroke(cr);
            break;
    }
}

}  // namespace

void PaintMapLandscape(cairo_t* cr, int landscape, double width, double height) {
    // The second modulo handles negative indices, whose remainder is negative in C++: 7 gives 2,
    // and -1 gives -1 + 5 = 4.
    const int kind = ((landscape % kMapLandscapes) + kMapLandscapes) % kMapLandscapes;
    const Landscape& look = kLandscapes[static_cast<std::size_t>(kind)];
    // The origin is the centre, so left and top are negative and -left and -top are the right and
    // bottom edges.
    const double left = -width / 2;
    const double top = -height / 2;
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, top, 0, -top);
    AddStop(ground, 0, look.top);
    AddStop(ground, 1, look.bottom);
    cairo_rectangle(cr, left, top, width, height);
    cairo_set_source(cr, ground);
    cairo_pattern_destroy(ground);
    cairo_fill(cr);

    // Seeded by the kind alone: two areas with the same landscape and size get the same scenery.
    Scatter scatter(static_cast<std::uint32_t>(kind + 1));
    // The counts follow the height, not the width: a height of 10 gives 8 patches and, below, 22
    // details.
    for (int i = 0; i < static_cast<int>(height * 0.8); ++i) {
        Ellipse(cr, scatter.Next(left, -left), scatter.Next(top, -top), scatter.Next(0.6, 1.4),
                scatter.Next(0.3, 0.6));
        SetColor(cr, look.patch, 0.45);
        cairo_fill(cr);
    }
    for (int i = 0; i < static_cast<int>(height * 2.2); ++i) {
        GroundDetail(cr, kind, scatter, look, scatter.Next(left, -left), scatter.Next(top, -top));
    }
    // Scenery down both sides, drawn from the top so the nearer (lower) things overlap.
    const double step = 1.15;
    // For a height of 10 the rows run from -4.1 to 3.95, eight in all. The shift of up to 0.3
    // either way is less than half a step, so rows keep their order from top to bottom.
    for (double y = top + 0.9; y < -top; y += step) {
        for (const double side : {-1.0, 1.0}) {
            // The foot lands between 36% and 47% of the width from the centre, on either side; at
            // width 10 that is 3.6 to 4.7, which keeps the middle open for the path.
            const double x = side * scatter.Next(width * 0.36, width * 0.47);
            SideThing(cr, kind, scatter, x, y + scatter.Next(-0.3, 0.3));
        }
    }
    // A soft shade at the top and bottom edges, where the next area's landscape meets this one.
    for (const double edge : {top, -top}) {
        // Subtracting 0.8 with the edge's own sign always steps inwards: from -5 to -4.2 at the
        // top and from 5 to 4.2 at the bottom.
        cairo_pattern_t* shade =
            cairo_pattern_create_linear(0, edge, 0, edge - std::copysign(0.8, edge));
        AddStop(shade, 0, Darker(look.bottom, 0.3), 0.35);
        // The same colour at alpha 0, so that only the opacity fades and the hue stays.
        AddStop(shade, 1, Darker(look.bottom, 0.3), 0);
        // A rectangle needs its upper side, which is the edge itself at the top but the inner line
        // at the bottom, hence the min.
        cairo_rectangle(cr, left, std::min(edge, edge - std::copysign(0.8, edge)), width, 0.8);
        cairo_set_source(cr, shade);
        cairo_pattern_destroy(shade);
        cairo_fill(cr);
    }
}

}  // namespace lantaro::art
