/*
 * Turns a board of pieces into text and back. ParsePiecesText splits the text into rows and tokens
 * and lets ReadToken make a cell of each, and WritePiecesText walks a live board and lets
 * WriteToken name each piece. The two token functions mirror each other, so a new kind of piece
 * needs a case in both. PlacePieces then applies a parsed grid to a board by changing or removing
 * the pieces already there.
 */
#include "match/PiecesText.h"

#include <sstream>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

std::optional<PieceCell> ReadToken(std::string_view token) {
    // An empty cell keeps the defaults: kind NONE and colour -1.
    if (token == ".") {
        return PieceCell{};
    }
    if (token == "B") {
        return PieceCell{.hasPiece = true, .type = ItemsTypes::BOMB, .color = kBombColor};
    }
    if (token == "I1" || token == "I2") {
        // The digit is added to the ingredient base, so "I2" gets colour kIngredientColorBase + 2;
        // WriteToken subtracts the same base to get the 2 back.
        return PieceCell{.hasPiece = true,
                         .type = ItemsTypes::INGREDIENT,
                         .color = kIngredientColorBase + (token[1] - '0')};
    }
    // Only a digit, alone or with one more character, gets past here. That makes token[0] - '0' a
    // number from 0 to 9 and token[1] valid whenever the size is 2.
    if (token.empty() || token.size() > 2 || token[0] < '0' || token[0] > '9') {
        return std::nullopt;
    }
    PieceCell cell{.hasPiece = true, .type = ItemsTypes::NONE, .color = token[0] - '0'};
    if (token.size() == 2) {
        switch (token[1]) {
            case 'V':
                cell.type = ItemsTypes::VERTICAL_STRIPPED;
                break;
            case 'H':
                cell.type = ItemsTypes::HORIZONTAL_STRIPPED;
                break;
            case 'P':
                cell.type = ItemsTypes::PACKAGE;
                break;
            default:
                return std::nullopt;
        }
    }
    return cell;
}

std::string WriteToken(const Item* piece) {
    if (!piece) {
        return ".";
    }
    // A bomb is written without its colour, since reading "B" always gives kBombColor. A plain
    // piece leaves the switch and is written as its bare colour number.
    switch (piece->currentType) {
        case ItemsTypes::BOMB:
            return "B";
        case ItemsTypes::INGREDIENT:
            return "I" + std::to_string(piece->color - kIngredientColorBase);
        case ItemsTypes::VERTICAL_STRIPPED:
            return std::to_string(piece->color) + "V";
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return std::to_string(piece->color) + "H";
        case ItemsTypes::PACKAGE:
            return std::to_string(piece->color) + "P";
        case ItemsTypes::NONE:
            break;
    }
    return std::to_string(piece->color);
}

}  // namespace

// Reads line by line and stops at the first fault, leaving `error` untouched on success. The first
// row that holds tokens fixes the width for those after it.
std::optional<PiecesGrid> ParsePiecesText(std::string_view text, std::string& error) {
    PiecesGrid grid;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream tokens(line);
        std::vector<PieceCell> row;
        std::string token;
        while (tokens >> token) {
            const std::optional<PieceCell> cell = ReadToken(token);
            if (!cell) {
                error = "line " + std::to_string(lineNumber) + ": unknown piece '" + token + "'";
                return std::nullopt;
            }
            row.push_back(*cell);
        }
        if (row.empty()) {
            continue;  // blank lines separate nothing
        }
        if (grid.rows > 0 && static_cast<int>(row.size()) != grid.cols) {
            error = "line " + std::to_string(lineNumber) + ": " + std::to_string(row.size()) +
                    " pieces, the first row has " + std::to_string(grid.cols);
            return std::nullopt;
        }
        grid.cols = static_cast<int>(row.size());
        // Rows are appended whole and in order, which gives the index col + row * cols: with 9
        // columns, column 2 of row 1 is cell 11.
        grid.cells.insert(grid.cells.end(), row.begin(), row.end());
        ++grid.rows;
    }
    if (grid.rows == 0) {
        error = "no pieces";
        return std::nullopt;
    }
    return grid;
}

std::string WritePiecesText(const LevelManager& manager) {
    std::string text;
    for (int row = 0; row < manager.maxRows; ++row) {
        for (int col = 0; col < manager.maxCols; ++col) {
            const Square* square = manager.GetSquare(col, row);
            // A missing square and a square without a piece both come out as ".", so the text does
            // not tell them apart.
            text += (col > 0 ? " " : "") + WriteToken(square ? square->item.get() : nullptr);
        }
        text += "\n";
    }
    return text;
}

std::optional<std::string> PlacePieces(LevelManager& manager, const PiecesGrid& grid) {
    // The sizes are compared before anything is touched, so a grid of the wrong size leaves the
    // board as it was.
    if (grid.cols != manager.maxCols || grid.rows != manager.maxRows) {
        return "the pieces are " + std::to_string(grid.cols) + "x" + std::to_string(grid.rows) +
               ", the board " + std::to_string(manager.maxCols) + "x" +
               std::to_string(manager.maxRows);
    }
    for (int row = 0; row < grid.rows; ++row) {
        for (int col = 0; col < grid.cols; ++col) {
            const PieceCell& cell = grid.cells[static_cast<std::size_t>(col + row * grid.cols)];
            Square* square = manager.GetSquare(col, row);
            Item* piece = square ? square->item.get() : nullptr;
            if (!cell.hasPiece) {
                if (piece) {
                    // The square gives up its piece before the object is destroyed. The pointer
                    // taken above is still used to reach that object, so this relies on Reset
                    // clearing only the square's hold on it.
                    square->item.Reset();
                    manager.world().scene().DestroyImmediate(piece->gameObject());
                }
                continue;
            }
            // Cells are applied in row order as they are checked, so when this error is returned
            // the cells before it have already changed the board.
            if (!piece) {
                return "no piece can stand at column " + std::to_string(col) + ", row " +
                       std::to_string(row);
            }
            piece->color = cell.color;
            piece->currentType = cell.type;
            piece->SetDebugType(cell.type);
            piece->nextType = ItemsTypes::NONE;
            // The picture is chosen from the same kind and colour just stored, so what shows
            // agrees with the piece's fields.
            piece->ShowPicture(piece->PictureFor(cell.type, cell.color));
        }
    }
    return std::nullopt;
}

}  // namespace lantaro
