#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/ItemsTypes.h"

namespace lantaro {

class LevelManager;

// What stands on one square: no piece, or a piece of a kind and colour.
struct PieceCell {
    bool hasPiece = false;
    ItemsTypes type = ItemsTypes::NONE;
    int color = -1;

    friend bool operator==(const PieceCell&, const PieceCell&) = default;
};

// The pieces of a board, row 0 first, index col + row * cols.
struct PiecesGrid {
    int cols = 0;
    int rows = 0;
    std::vector<PieceCell> cells;
};

// Reads a board of pieces: one line per row, tokens separated by spaces. A token is "." (no
// piece), a colour digit below `colors` ("3"), a colour with a kind ("3V", "3H" striped, "3P"
// package), "B" (a colour bomb) or "I1" / "I2" (an ingredient). Every row must have as many
// tokens as the first. On a fault gives nothing and says why in `error`. Tests may allow up to
// ten colours, to build boards on which no line forms by chance.
std::optional<PiecesGrid> ParsePiecesText(std::string_view text, std::string& error,
                                          int colors = kPieceColors);

// The board's pieces in the same format.
std::string WritePiecesText(const LevelManager& manager);

// Puts the grid's pieces on a filled board of the same size: each piece already there takes the
// cell's kind and colour, and a square whose cell holds none loses its piece. The board must
// have been filled and its pieces started (the grid cannot add pieces where the fill made none).
// Gives an error text, or nothing when the grid fits.
std::optional<std::string> PlacePieces(LevelManager& manager, const PiecesGrid& grid);

}  // namespace lantaro
