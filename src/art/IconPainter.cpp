#include "art/IconPainter.h"

#include "art/BoardPainter.h"
#include "art/Palette.h"
#include "art/PiecePainter.h"
#include "art/Shapes.h"

namespace lantaro::art {

namespace {

constexpr double kSpan = 3.0;        // the icon's width in world units: two squares and a margin
constexpr double kPieceZoom = 1.18;  // pieces fill their squares a little more than in play

}  // namespace

void PaintAppIcon(cairo_t* cr, int size) {
    cairo_save(cr);
    cairo_scale(cr, size / kSpan, size / kSpan);
    cairo_translate(cr, kSpan / 2, kSpan / 2);

    RoundedRect(cr, -kSpan / 2, -kSpan / 2, kSpan, kSpan, 0.55);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, -kSpan / 2, 0, kSpan / 2);
    AddStop(sky, 0, palette::kSkyTop);
    AddStop(sky, 1, palette::kSkyBottom);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // Pieces on a board, each in its square.
    const struct {
        double x, y;
        void (*paint)(cairo_t*);
    } cells[] = {
        {-0.5, -0.5, [](cairo_t* c) { PaintPiece(c, 0, PieceForm::Plain); }},
        {0.5, -0.5, [](cairo_t* c) { PaintPiece(c, 4, PieceForm::StripedVertical); }},
        {-0.5, 0.5, [](cairo_t* c) { PaintPiece(c, 3, PieceForm::Package); }},
        {0.5, 0.5, PaintColorBomb},
    };
    for (const auto& cell : cells) {
        cairo_save(cr);
        cairo_translate(cr, cell.x * kSquare, cell.y * kSquare);
        PaintSquare(cr, (cell.x > 0) != (cell.y > 0));
        cairo_scale(cr, kPieceZoom, kPieceZoom);
        cell.paint(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace lantaro::art
