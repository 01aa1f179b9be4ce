#pragma once

#include <cairo.h>

namespace lantaro::art {

// The game's pieces, each drawn centred at the origin in world units (a piece is about one
// unit across on a 1.2 unit square).
enum class PieceForm { Plain, StripedHorizontal, StripedVertical, Package };

void PaintPiece(cairo_t* cr, int color, PieceForm form);
void PaintColorBomb(cairo_t* cr);
// Kind 1 is a pair of cherries, kind 2 an acorn.
void PaintIngredient(cairo_t* cr, int kind);
void PaintTimeBonus(cairo_t* cr);

}  // namespace lantaro::art
