/*
 * Draws the parts of the map's path as vector shapes around the origin: level nodes, stars, the
 * avatar, gates and stepping stones. Open, won and locked nodes share Stone, and single stars and
 * the row share Star, so a change to either shows in several pictures. Shapes are painted back to
 * front, with later ones hiding the ends of earlier ones. Ellipses come from building a circle
 * under a squashed transform and restoring before painting, since cairo keeps the path but not the
 * transform. Colours and line settings made outside a save stay on the context.
 */
#include "art/MapNodePainter.h"

#include <array>
#include <cmath>

#include "art/MapLandscapePainter.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

// A node colour per landscape that stands out from its ground.
constexpr std::array<Rgb, kMapLandscapes> kNodeColours{{
    {0.16, 0.53, 0.95},  // meadow: blue
    {1.00, 0.55, 0.10},  // forest: orange
    {0.62, 0.29, 0.88},  // desert: purple
    {0.91, 0.19, 0.27},  // snow: red
    {0.98, 0.45, 0.62},  // lagoon: pink
}};

// Only adds the path; the caller fills or strokes it. The transform in force at the call shapes
// it, so a scale beforehand turns it into an ellipse.
void Disc(cairo_t* cr, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
}

void Stone(cairo_t* cr, Rgb colour) {
    // drop shadow, rim, face and a gloss
    cairo_save(cr);
    cairo_translate(cr, 0, 0.05);
    Disc(cr, 0.46);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    // The white disc of radius 0.45 shows as a ring 0.07 wide around the face of 0.38 painted over
    // it.
    Disc(cr, 0.45);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
    // The bright end sits up and to the left of the centre, the same side as the gloss below.
    cairo_pattern_t* face = cairo_pattern_create_radial(-0.12, -0.16, 0.04, 0, 0, 0.4);
    AddStop(face, 0, Lighter(colour, 0.45));
    AddStop(face, 0.7, colour);
    AddStop(face, 1, Darker(colour, 0.25));
    Disc(cr, 0.38);
    cairo_set_source(cr, face);
    cairo_pattern_destroy(face);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, -0.1, -0.17);
    cairo_scale(cr, 0.2, 0.1);
    Disc(cr, 1);
    // Restoring does not drop the path, so the fill gets an ellipse of half axes 0.2 and 0.1.
    cairo_restore(cr);
    SetColor(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
}

void Star(cairo_t* cr, double radius, bool lit) {
    Polygon(cr, 5, radius, 0, radius * 0.45);
    if (lit) {
        // The light's position follows the radius, so the large and small stars of a row are
        // shaded alike.
        cairo_pattern_t* gold =
            cairo_pattern_create_radial(-0.2 * radius, -0.3 * radius, 0.02, 0, 0, radius);
        AddStop(gold, 0, Lighter(palette::kGold, 0.7));
        AddStop(gold, 0.65, palette::kGold);
        AddStop(gold, 1, {0.95, 0.55, 0.10});
        cairo_set_source(cr, gold);
        cairo_pattern_destroy(gold);
    } else {
        SetColor(cr, {0.35, 0.30, 0.40}, 0.55);
    }
    // Keeps the path for the outline, which must come after the fill, as half of its width lies
    // inside the star.
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, radius * 0.16);
    SetColor(cr, lit ? Rgb{0.55, 0.30, 0.05} : Rgb{1, 1, 1}, lit ? 1 : 0.8);
    cairo_stroke(cr);
}

}  // namespace

void PaintMapNode(cairo_t* cr, int landscape, bool won) {
    // Wrapped in the same way as in PaintMapLandscape, so a node's colour belongs to the ground it
    // lies on; 6 gives 1 and -1 gives 4.
    const int kind = ((landscape % kMapLandscapes) + kMapLandscapes) % kMapLandscapes;
    Stone(cr, won ? Rgb{0.98, 0.70, 0.12} : kNodeColours[static_cast<std::size_t>(kind)]);
}

void PaintMapNodeLocked(cairo_t* cr) {
    Stone(cr, {0.58, 0.60, 0.66});
    // the padlock: shackle, body, keyhole
    cairo_set_line_width(cr, 0.06);
    SetColor(cr, {0.92, 0.93, 0.96});
    cairo_new_sub_path(cr);
    // The half circle ends at y = -0.06, the top of the lock's body, which is painted next and
    // covers the ends.
    cairo_arc(cr, 0, -0.06, 0.1, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    RoundedRect(cr, -0.16, -0.06, 0.32, 0.24, 0.05);
    SetColor(cr, {0.98, 0.98, 1.0});
    cairo_fill(cr);
    Disc(cr, 0.035);
    SetColor(cr, {0.40, 0.42, 0.50});
    cairo_fill(cr);
}

void PaintMapStar(cairo_t* cr) {
    Star(cr, 0.46, true);
}

void PaintMapStarRow(cairo_t* cr, int lit) {
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Centres lie at x = -0.95, 0 and 0.95, the middle star raised and, below, larger.
        cairo_translate(cr, (i - 1) * 0.95, i == 1 ? -0.12 : 0.08);
        // Stars light from the left: lit = 2 makes the first two golden. Zero or less lights none
        // and three or more light all.
        Star(cr, i == 1 ? 0.5 : 0.42, i < lit);
        cairo_restore(cr);
    }
}

void PaintMapAvatar(cairo_t* cr) {
    // shadow at the feet
    cairo_save(cr);
    cairo_translate(cr, 0, 0.62);
    cairo_scale(cr, 0.3, 0.08);
    Disc(cr, 1);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    // the pin
    cairo_move_to(cr, 0, 0.62);
    cairo_curve_to(cr, -0.2, 0.25, -0.44, 0.05, -0.44, -0.22);
    // The half circle starts where the first curve ends, at (-0.44, -0.22), and ends where the
    // second begins; otherwise cairo would add a straight line between them.
    cairo_arc(cr, 0, -0.22, 0.44, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 0.44, 0.05, 0.2, 0.25, 0, 0.62);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(-0.4, -0.6, 0.4, 0.4);
    AddStop(body, 0, {1.0, 0.45, 0.55});
    AddStop(body, 1, {0.80, 0.10, 0.35});
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.05);
    SetColor(cr, {1, 1, 1});
    cairo_stroke(cr);
    // the face
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.22, 0.3, 0, 2 * M_PI);
    SetColor(cr, {1.0, 0.90, 0.80});
    cairo_fill(cr);
    for (double x : {-0.1, 0.1}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, -0.26, 0.045, 0, 2 * M_PI);
    }
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // With y pointing down these angles pass through the bottom of the circle, which makes a
    // smile. It is stroked in the ink colour set for the eyes.
    cairo_arc(cr, 0, -0.17, 0.1, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (double x : {-0.19, 0.19}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, -0.14, 0.05, 0, 2 * M_PI);
    }
    SetColor(cr, {1.0, 0.55, 0.60}, 0.7);
    cairo_fill(cr);
}

// The doors come first because the arch and pillars are painted over their edges. The opening runs
// from x = -1.1 to 1.1, between the inner sides of the pillars.
void PaintMapGate(cairo_t* cr, bool open) {
    const Rgb stone{0.80, 0.74, 0.68};
    const Rgb edge = Darker(stone, 0.4);
    cairo_set_line_width(cr, 0.05);
    // the doors behind the arch: shut with a lock, or swung aside
    const Rgb wood{0.62, 0.38, 0.20};
    if (open) {
        // Each open door is a strip 0.25 wide against its pillar, from -1.1 to -0.85 and from 0.85
        // to 1.1.
        for (double x : {-1.1, 0.85}) {
            RoundedRect(cr, x, -0.3, 0.25, 1.1, 0.04);
            SetColor(cr, wood);
            cairo_fill_preserve(cr);
            SetColor(cr, Darker(wood, 0.4));
            cairo_stroke(cr);
        }
    } else {
        RoundedRect(cr, -1.1, -0.45, 2.2, 1.3, 0.06);
        SetColor(cr, wood);
        cairo_fill_preserve(cr);
        SetColor(cr, Darker(wood, 0.4));
        cairo_stroke(cr);
        // The line down the middle parts the single panel into two doors.
        cairo_move_to(cr, 0, -0.45);
        cairo_line_to(cr, 0, 0.85);
        cairo_stroke(cr);
        for (double y : {-0.2, 0.5}) {
            cairo_rectangle(cr, -1.1, y, 2.2, 0.09);
        }
        SetColor(cr, {0.35, 0.35, 0.40});
        cairo_fill(cr);
        RoundedRect(cr, -0.16, 0.05, 0.32, 0.28, 0.05);
        SetColor(cr, palette::kGold);
        cairo_fill(cr);
    }
    // the arch, flattened so it fits its picture, and two pillars
    cairo_save(cr);
    cairo_translate(cr, 0, -0.45);
    cairo_scale(cr, 1, 0.38);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1.55, M_PI, 2 * M_PI);
    // Runs back along the inner radius in the other direction, so the closed path is a band and
    // not a filled half disc.
    cairo_arc_negative(cr, 0, 0, 1.1, 2 * M_PI, M_PI);
    cairo_close_path(cr);
    // Restored before the stroke, or the pen would be flattened too and the outline would vary in
    // width.
    cairo_restore(cr);
    SetColor(cr, Lighter(stone, 0.15));
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    cairo_stroke(cr);
    for (double x : {-1.55, 1.1}) {
        RoundedRect(cr, x, -0.5, 0.45, 1.45, 0.08);
        SetColor(cr, stone);
        cairo_fill_preserve(cr);
        SetColor(cr, edge);
        cairo_stroke(cr);
    }
}

void PaintMapPathStone(cairo_t* cr) {
    cairo_save(cr);
    // Gives a half height of 0.324 against a half width of 0.45, as if the stone were seen at a
    // slant.
    cairo_scale(cr, 1, 0.72);
    Disc(cr, 0.45);
    cairo_restore(cr);
    SetColor(cr, {1.0, 0.98, 0.92}, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.08);
    SetColor(cr, {0.45, 0.35, 0.25}, 0.35);
    cairo_stroke(cr);
}

}  // namespace lantaro::art
