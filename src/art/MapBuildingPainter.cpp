/*
 * Draws the map's buildings and its small markers as outlined flat shapes. PaintMapBuilding sets
 * the line style, picks a building by name and lays scaffolding over it if it is unfinished. The
 * building functions share that style and paint from back to front, starting with the ground
 * shadow, so a later part hides the edges of an earlier one. Most parts go through Fill, which
 * colours the current path, outlines it and leaves no path behind.
 */
#include "art/MapBuildingPainter.h"

#include <cmath>

#include "art/Palette.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

constexpr Rgb kUnpainted{0.74, 0.70, 0.64};
constexpr Rgb kOutline{0.25, 0.17, 0.12};
constexpr Rgb kWood{0.62, 0.40, 0.22};

// Unfinished buildings keep only a hint of their colour.
Rgb Tone(Rgb colour, bool finished) {
    return finished ? colour : Mix(colour, kUnpainted, 0.78);
}

// The outline uses whatever line width is current, so a caller has to set one first. The outline
// colour stays set afterwards.
void Fill(cairo_t* cr, Rgb colour, bool finished) {
    SetColor(cr, Tone(colour, finished));
    cairo_fill_preserve(cr);
    SetColor(cr, kOutline, 0.85);
    cairo_stroke(cr);
}

void Shadow(cairo_t* cr, double width) {
    // The shadow is centred at y = 0.66, just below the walls' base at 0.64.
    Ellipse(cr, 0, 0.66, width, 0.1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
}

void Window(cairo_t* cr, double x, double y, double w, double h, bool finished) {
    RoundedRect(cr, x - w / 2, y - h / 2, w, h, 0.03);
    // The window picks its own lit or dark colour, so it passes true to keep Tone from muting it
    // again.
    Fill(cr, finished ? Rgb{1.0, 0.86, 0.42} : Rgb{0.35, 0.33, 0.32}, true);
}

void Cottage(cairo_t* cr, bool finished) {
    Shadow(cr, 0.62);
    cairo_rectangle(cr, 0.28, -0.62, 0.14, 0.3);  // chimney
    Fill(cr, {0.72, 0.36, 0.28}, finished);
    cairo_rectangle(cr, -0.5, -0.12, 1.0, 0.76);
    Fill(cr, {0.98, 0.90, 0.74}, finished);
    // The eaves reach past the walls on both sides, and the roof's base at -0.08 covers the walls'
    // top edge at -0.12.
    cairo_move_to(cr, -0.64, -0.08);
    cairo_line_to(cr, 0, -0.6);
    cairo_line_to(cr, 0.64, -0.08);
    cairo_close_path(cr);
    Fill(cr, palette::kPieces[0], finished);
    RoundedRect(cr, -0.12, 0.22, 0.24, 0.42, 0.05);
    Fill(cr, kWood, finished);
    Window(cr, -0.32, 0.14, 0.18, 0.18, finished);
    Window(cr, 0.32, 0.14, 0.18, 0.18, finished);
}

void Windmill(cairo_t* cr, bool finished) {
    Shadow(cr, 0.5);
    cairo_move_to(cr, -0.26, -0.3);
    cairo_line_to(cr, 0.26, -0.3);
    cairo_line_to(cr, 0.4, 0.64);
    cairo_line_to(cr, -0.4, 0.64);
    cairo_close_path(cr);
    Fill(cr, {0.95, 0.93, 0.88}, finished);
    RoundedRect(cr, -0.1, 0.34, 0.2, 0.3, 0.05);
    Fill(cr, kWood, finished);
    Window(cr, 0, 0.05, 0.14, 0.16, finished);
    cairo_move_to(cr, -0.32, -0.28);
    cairo_curve_to(cr, -0.3, -0.56, 0.3, -0.56, 0.32, -0.28);
    cairo_close_path(cr);
    Fill(cr, palette::kPieces[4], finished);
    // the sails: four blades about the hub
    for (int i = 0; i < (finished ? 4 : 2); ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, -0.34);
        cairo_rotate(cr, M_PI / 4 + i * M_PI / 2);
        cairo_rectangle(cr, 0.05, -0.07, 0.62, 0.14);
        // The restore undoes the turn but keeps the path, so the blade is filled where it was
        // built. Filling inside the loop gives each blade its own outline.
        cairo_restore(cr);
        Fill(cr, {0.88, 0.72, 0.50}, finished);
    }
    Polygon(cr, 12, 0.07, 0);
    cairo_translate(cr, 0, 0);
    Fill(cr, kWood, finished);
}

void Tower(cairo_t* cr, bool finished) {
    Shadow(cr, 0.45);
    cairo_rectangle(cr, -0.3, -0.2, 0.6, 0.84);
    Fill(cr, {0.78, 0.76, 0.82}, finished);
    // Each block is 0.14 wide with a 0.06 gap after it. They form one path and are filled
    // together, dipping 0.02 into the wall top at -0.2.
    for (double x : {-0.3, -0.1, 0.1}) {
        cairo_rectangle(cr, x, -0.3, 0.2 - 0.06, 0.12);
    }
    Fill(cr, {0.78, 0.76, 0.82}, finished);
    // Without its roof the unfinished tower shows open battlements; the roof's base sits at their
    // top, y = -0.3.
    if (finished) {
        cairo_move_to(cr, -0.38, -0.3);
        cairo_line_to(cr, 0, -0.78);
        cairo_line_to(cr, 0.38, -0.3);
        cairo_close_path(cr);
        Fill(cr, palette::kPieces[5], true);
    }
    RoundedRect(cr, -0.11, 0.3, 0.22, 0.34, 0.1);
    Fill(cr, kWood, finished);
    Window(cr, 0, 0.02, 0.14, 0.2, finished);
}

void Fountain(cairo_t* cr, bool finished) {
    Shadow(cr, 0.7);
    Ellipse(cr, 0, 0.42, 0.66, 0.22);
    Fill(cr, {0.80, 0.78, 0.74}, finished);
    Ellipse(cr, 0, 0.38, 0.54, 0.14);
    // Water or a dry basin: as with the windows, the colour already tells the state, so Tone must
    // not change it.
    Fill(cr, finished ? Rgb{0.35, 0.70, 0.98} : Rgb{0.55, 0.52, 0.48}, true);
    cairo_rectangle(cr, -0.08, -0.2, 0.16, 0.58);
    Fill(cr, {0.80, 0.78, 0.74}, finished);
    Ellipse(cr, 0, -0.22, 0.3, 0.09);
    Fill(cr, {0.80, 0.78, 0.74}, finished);
    if (finished) {
        cairo_set_line_width(cr, 0.05);
        SetColor(cr, {0.45, 0.78, 1.0});
        // The sign mirrors one curve, so the two jets leave the same point and fall to x = -0.45
        // and 0.45.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, -0.36);
            cairo_curve_to(cr, side * 0.2, -0.7, side * 0.45, -0.4, side * 0.45, 0.28);
            cairo_stroke(cr);
        }
        // Puts back the width that PaintMapBuilding set.
        cairo_set_line_width(cr, 0.035);
    }
}

// Poles and planks over an unfinished building.
void Scaffolding(cairo_t* cr) {
    cairo_set_line_width(cr, 0.05);
    SetColor(cr, kWood);
    for (double x : {-0.58, 0.58}) {
        cairo_move_to(cr, x, -0.5);
        cairo_line_to(cr, x, 0.66);
        cairo_stroke(cr);
    }
    for (double y : {-0.1, 0.3}) {
        cairo_rectangle(cr, -0.66, y, 1.32, 0.07);
        Fill(cr, {0.80, 0.60, 0.36}, true);
    }
    cairo_move_to(cr, -0.58, 0.3);
    cairo_line_to(cr, 0.58, -0.1);
    // Fill left the outline colour set by the planks, so the wood has to be chosen again for the
    // diagonal brace.
    SetColor(cr, kWood);
    cairo_stroke(cr);
}

}  // namespace

void PaintMapBuilding(cairo_t* cr, std::string_view form, bool finished) {
    cairo_set_line_width(cr, 0.035);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (form == "windmill") {
        Windmill(cr, finished);
    } else if (form == "tower") {
        Tower(cr, finished);
    } else if (form == "fountain") {
        Fountain(cr, finished);
    } else {
        // An unknown or empty form is drawn as a cottage.
        Cottage(cr, finished);
    }
    if (!finished) {
        Scaffolding(cr);
    }
}

void PaintMapRewardBubble(cairo_t* cr) {
    // Drops the current point, so no stray line leads into the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 0.46, 0, 2 * M_PI);
    cairo_pattern_t* glass = cairo_pattern_create_radial(-0.12, -0.14, 0.05, 0, 0, 0.46);
    AddStop(glass, 0, {1, 1, 1}, 0.95);
    AddStop(glass, 1, {0.86, 0.80, 1.0}, 0.85);
    cairo_set_source(cr, glass);
    cairo_pattern_destroy(glass);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.05);
    SetColor(cr, palette::kFrameEdge);
    cairo_stroke(cr);
}

void PaintMapSparkle(cairo_t* cr) {
    Polygon(cr, 4, 0.46, 0, 0.12);
    SetColor(cr, {1.0, 0.93, 0.45});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.04);
    SetColor(cr, {0.85, 0.58, 0.10});
    cairo_stroke(cr);
}

void PaintMapHammer(cairo_t* cr) {
    cairo_set_line_width(cr, 0.04);
    cairo_save(cr);
    // A negative angle turns anticlockwise here, tilting the hammer 36 degrees so that its head
    // leans left.
    cairo_rotate(cr, -M_PI / 5);
    RoundedRect(cr, -0.06, -0.2, 0.12, 0.66, 0.04);
    Fill(cr, kWood, true);
    // Drawn after the handle, so the head covers its upper end.
    RoundedRect(cr, -0.3, -0.42, 0.6, 0.24, 0.05);
    Fill(cr, palette::kSteel, true);
    cairo_restore(cr);
}

void PaintMapFlag(cairo_t* cr) {
    cairo_set_line_width(cr, 0.05);
    SetColor(cr, kOutline);
    cairo_move_to(cr, -0.3, -0.45);
    cairo_line_to(cr, -0.3, 0.45);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.28, -0.44);
    cairo_curve_to(cr, 0, -0.52, 0.2, -0.3, 0.44, -0.34);
    cairo_line_to(cr, 0.44, 0.02);
    cairo_curve_to(cr, 0.2, 0.06, 0, -0.14, -0.28, -0.06);
    cairo_close_path(cr);
    // The pole was stroked at 0.05; the cloth gets the thinner outline of the buildings.
    cairo_set_line_width(cr, 0.035);
    Fill(cr, palette::kPieces[0], true);
}

void PaintMapBurst(cairo_t* cr) {
    for (int i = 0; i < 12; ++i) {
        cairo_save(cr);
        // Twelve rays stand 30 degrees apart. Each restore drops the rotation but keeps the
        // triangle, so the whole ring becomes one path with one fill.
        cairo_rotate(cr, i * M_PI / 6);
        cairo_move_to(cr, -0.05, -0.3);
        cairo_line_to(cr, 0, -0.95);
        cairo_line_to(cr, 0.05, -0.3);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    SetColor(cr, {1.0, 0.88, 0.35}, 0.85);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        // The extra 0.3 radians, about 17 degrees, puts each star near the middle of the gap
        // between two rays.
        cairo_rotate(cr, i * M_PI / 3 + 0.3);
        // Moving after turning carries the star out along the turned axis, to 0.62 from the
        // centre.
        cairo_translate(cr, 0, -0.62);
        Polygon(cr, 5, 0.13, 0, 0.06);
        cairo_restore(cr);
    }
    SetColor(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
}

}  // namespace lantaro::art
