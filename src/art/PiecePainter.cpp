/*
 * Paints the things that lie on the board, centred on the origin: pieces in their four forms, the
 * colour bomb, ingredients and the time bonus. GlossyBody gives them a common look and takes the
 * outline as a function, PieceShape for pieces and Circle for the rest. PaintPiece then lays
 * stripes or a ribbon over the body, clipped to the same outline. Clips and transforms are kept
 * inside save and restore pairs, while colours, line widths and caps set outside them carry over
 * to later strokes.
 */
#include "art/PiecePainter.h"

#include <cmath>
#include <numbers>

#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

// Half of the 0.045 rim lies outside the outline, so a round body reaches 0.4825 from the centre.
constexpr double kRadius = 0.46;
constexpr double kTau = 2 * std::numbers::pi;

// A glossy body: soft drop shadow, a light-from-top-left gradient, a dark rim and a shine.
void GlossyBody(cairo_t* cr, Rgb base, void (*shape)(cairo_t*, int, double), int color) {
    // The outline is built three times, for the shadow, the body and the shine's clip, because
    // filling, stroking and clipping each use up the path.
    cairo_save(cr);
    cairo_translate(cr, 0.025, 0.05);
    shape(cr, color, kRadius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);

    shape(cr, color, kRadius);
    // The gradient ends at 0.506, beyond a round body's edge, so the darkest stop is not quite
    // reached inside it.
    cairo_pattern_t* body = cairo_pattern_create_radial(-0.14, -0.18, 0.02, 0, 0, kRadius * 1.1);
    AddStop(body, 0, Lighter(base, 0.55));
    AddStop(body, 0.45, base);
    AddStop(body, 1, Darker(base, 0.35));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.045);
    SetColor(cr, Darker(base, 0.5));
    cairo_stroke(cr);

    cairo_save(cr);
    shape(cr, color, kRadius);
    // Keeps the shine within the outline; only the restore at the end lifts the clip again.
    cairo_clip(cr);
    cairo_translate(cr, -0.1, -0.2);
    // Squashes the circle and its gradient together, so the shine fades out at the ellipse's lower
    // edge.
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, 0.24, 0, kTau);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, -0.24, 0, 0.24);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void Stripes(cairo_t* cr, int color, bool horizontal) {
    cairo_save(cr);
    // Slightly smaller than the body, so the stripes leave most of the dark rim uncovered.
    PieceShape(cr, color, kRadius * 0.97);
    cairo_clip(cr);
    for (int i = -1; i <= 1; ++i) {
        // Gives -0.2, 0 and 0.2: three bars 0.1 wide with gaps of the same width. They are 1.2
        // long, more than the piece, and the clip trims them.
        const double offset = i * 0.2;
        if (horizontal) {
            cairo_rectangle(cr, -0.6, offset - 0.05, 1.2, 0.1);
        } else {
            cairo_rectangle(cr, offset - 0.05, -0.6, 0.1, 1.2);
        }
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.018);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A wrapped piece: a ribbon crossing it and a bow on top, gold or crimson, whichever stands
// out more from the piece (gold vanishes on yellow).
void Ribbon(cairo_t* cr, int color) {
    // Colours wrap after six, so 7 is orange like 1. The colour must not be negative, as the
    // remainder would turn into a huge index.
    const Rgb body = palette::kPieces[static_cast<std::size_t>(color % 6)];
    // On yellow, gold has a contrast of about 1.1 and crimson about 4.5, so crimson is taken; on
    // red it is about 2.6 against 1.5 for gold. A tie goes to gold.
    const Rgb ribbon = Contrast(palette::kGold, body) >= Contrast(palette::kCrimson, body)
                           ? palette::kGold
                           : palette::kCrimson;
    cairo_save(cr);
    PieceShape(cr, color, kRadius);
    cairo_clip(cr);
    cairo_rectangle(cr, -0.07, -0.6, 0.14, 1.2);
    cairo_rectangle(cr, -0.6, -0.07, 1.2, 0.14);
    SetColor(cr, ribbon);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.02);
    SetColor(cr, Darker(ribbon, 0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The two loops of the bow mirror each other: side flips both the shift and the tilt.
        cairo_translate(cr, side * 0.13, -0.02);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, 0, 0, 0.14, 0, kTau);
        // Ends the squashing before the stroke, so the loop is an ellipse but its outline has an
        // even width.
        cairo_restore(cr);
        SetColor(cr, Lighter(ribbon, 0.2));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.03);
        SetColor(cr, Darker(ribbon, 0.35));
        cairo_stroke(cr);
    }
    // The knot covers the inner ends of both loops; its outline uses the 0.03 line width left from
    // the loop above.
    cairo_arc(cr, 0, -0.02, 0.07, 0, kTau);
    SetColor(cr, ribbon);
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(ribbon, 0.35));
    cairo_stroke(cr);
}

// Has PieceShape's parameters so that GlossyBody can take either; the colour is ignored.
void Circle(cairo_t* cr, int, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius, 0, kTau);
}

}  // namespace

void PaintPiece(cairo_t* cr, int color, PieceForm form) {
    GlossyBody(cr, palette::kPieces[static_cast<std::size_t>(color % 6)], PieceShape, color);
    // The body is already painted, so a plain piece needs nothing more.
    switch (form) {
        case PieceForm::Plain:
            break;
        case PieceForm::StripedHorizontal:
            Stripes(cr, color, true);
            break;
        case PieceForm::StripedVertical:
            Stripes(cr, color, false);
            break;
        case PieceForm::Package:
            Ribbon(cr, color);
            break;
    }
}

void PaintColorBomb(cairo_t* cr) {
    GlossyBody(cr, {.r = 0.22, .g = 0.16, .b = 0.32}, Circle, 0);
    // Sprinkles of every piece colour, placed on a fixed spiral so the bomb looks the same always.
    for (int i = 0; i < 14; ++i) {
        // 2.4 radians is close to the golden angle, so successive sprinkles do not line up in
        // spokes.
        const double a = i * 2.4;
        // The square root spreads them evenly over the area instead of crowding the middle.
        // Distances run from 0.12 to about 0.36, inside the body's 0.46.
        const double d = 0.12 + 0.25 * std::sqrt(i / 14.0);
        cairo_save(cr);
        cairo_translate(cr, d * std::cos(a), d * std::sin(a));
        // Turns each sprinkle so that its long side points away from the centre.
        cairo_rotate(cr, a);
        RoundedRect(cr, -0.045, -0.018, 0.09, 0.036, 0.018);
        cairo_restore(cr);
        SetColor(cr, Lighter(palette::kPieces[static_cast<std::size_t>(i % 6)], 0.15));
        cairo_fill(cr);
    }
}

// Kind 1 is a pair of red balls on stalks with a leaf; any other value gives the brown body with a
// cap.
void PaintIngredient(cairo_t* cr, int kind) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (kind == 1) {
        // Both stalks meet at (0.05, -0.38). They are painted first, so the balls hide their lower
        // ends.
        cairo_move_to(cr, -0.2, 0.12);
        cairo_curve_to(cr, -0.15, -0.15, 0, -0.3, 0.05, -0.38);
        cairo_move_to(cr, 0.2, 0.08);
        cairo_curve_to(cr, 0.18, -0.15, 0.1, -0.3, 0.05, -0.38);
        cairo_set_line_width(cr, 0.045);
        SetColor(cr, {.r = 0.35, .g = 0.45, .b = 0.15});
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 0.16, -0.36);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, 0.14, 0, kTau);
        cairo_restore(cr);
        SetColor(cr, palette::kLeaf);
        cairo_fill(cr);
        for (const double x : {-0.2, 0.2}) {
            cairo_save(cr);
            cairo_translate(cr, x, x < 0 ? 0.18 : 0.14);
            // Shrinks the shadow, rim and shine with the body. The radius becomes 0.253 with
            // centres 0.4 apart, so the balls overlap and the right one lies in front.
            cairo_scale(cr, 0.55, 0.55);
            GlossyBody(cr, {.r = 0.80, .g = 0.08, .b = 0.18}, Circle, 0);
            cairo_restore(cr);
        }
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, 0, 0.08);
    // Makes the body taller than wide, with half axes of about 0.37 and 0.44.
    cairo_scale(cr, 0.8, 0.95);
    GlossyBody(cr, {.r = 0.78, .g = 0.50, .b = 0.24}, Circle, 0);
    cairo_restore(cr);
    // The cap, with a criss-cross texture and a little stalk.
    cairo_save(cr);
    cairo_move_to(cr, -0.42, -0.08);
    cairo_curve_to(cr, -0.42, -0.42, 0.42, -0.42, 0.42, -0.08);
    cairo_curve_to(cr, 0.2, -0.02, -0.2, -0.02, -0.42, -0.08);
    cairo_close_path(cr);
    const Rgb cap{.r = 0.47, .g = 0.30, .b = 0.15};
    SetColor(cr, cap);
    cairo_fill_preserve(cr);
    // The path is kept as well, so the stroke below draws the cap's outline along with the texture
    // lines.
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 0.02);
    SetColor(cr, Darker(cap, 0.3));
    // Each step adds one line of either slant. Rounding of 0.1 may allow one more step near 0.5,
    // but that lies outside the cap and is clipped away.
    for (double x = -0.5; x < 0.5; x += 0.1) {
        cairo_move_to(cr, x, -0.4);
        cairo_line_to(cr, x + 0.3, 0);
        cairo_move_to(cr, x + 0.3, -0.4);
        cairo_line_to(cr, x, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn after the restore, since it rises above the cap and the clip would cut it off.
    cairo_move_to(cr, 0, -0.32);
    cairo_line_to(cr, 0.04, -0.44);
    cairo_set_line_width(cr, 0.05);
    SetColor(cr, Darker(cap, 0.2));
    cairo_stroke(cr);
}

void PaintTimeBonus(cairo_t* cr) {
    const Rgb badge{.r = 0.05, .g = 0.62, .b = 0.60};
    const Rgb ink = Darker(badge, 0.6);
    GlossyBody(cr, badge, Circle, 0);
    // The plus is drawn, not set in type: a font's thin plus beside the ring read as a
    // division sign at this size.
    const double arm = 0.12;
    const double bar = 0.075;
    const double plusX = -0.17;
    // The two bars only join the path here; the digit is added to it below, so plus and digit are
    // outlined and filled in one go.
    cairo_rectangle(cr, plusX - arm, -bar / 2, 2 * arm, bar);
    cairo_rectangle(cr, plusX - bar / 2, -arm, bar, 2 * arm);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 0.5);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "5", &extents);
    // Centres the digit's ink on (0.14, 0) by its measured box, so it stays in place whichever
    // font cairo finds. With a height of 0.36 and a y bearing of -0.36 the baseline would lie at
    // 0.18.
    cairo_move_to(cr, 0.14 - extents.width / 2 - extents.x_bearing,
                  -extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, "5");
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.06);
    SetColor(cr, ink);
    // The outline comes first; the white fill then covers its inner half, leaving 0.03 around the
    // signs and hiding the lines where the two bars cross.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

}  // namespace lantaro::art
