/*
 * Collects pieces and squares from the board by row, by column, around a square or across the
 * scene. GetRow, GetColumn and GetItemsAround keep an empty handle where no piece stands, so
 * callers must test each entry, while the obstacle and special-piece lists hold only matches.
 */
#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "match/ItemsOnBoard.h"
#include "platform/World.h"

namespace lantaro {

namespace {

Handle<Item> PieceOn(const Square* square) {
    return square ? square->item : Handle<Item>();
}

}  // namespace

std::vector<Handle<Item>> LevelManager::GetRow(int row) const {
    // With nine rows, row 12 reads row 8 and row -1 reads row 0. The board must have at least one
    // row.
    row = std::clamp(row, 0, maxRows - 1);
    std::vector<Handle<Item>> pieces;
    for (int col = 0; col < maxCols; ++col) {
        // Pushed even when empty, so the index in the result equals the column.
        pieces.push_back(PieceOn(GetSquare(col, row)));
    }
    return pieces;
}

std::vector<Handle<Item>> LevelManager::GetColumn(int col) const {
    col = std::clamp(col, 0, maxCols - 1);
    std::vector<Handle<Item>> pieces;
    for (int row = 0; row < maxRows; ++row) {
        pieces.push_back(PieceOn(GetSquare(col, row)));
    }
    return pieces;
}

std::vector<Square*> LevelManager::GetRowSquaresObstacles(int row) const {
    std::vector<Square*> squares;
    for (int col = 0; col < maxCols; ++col) {
        if (Square* s = GetSquare(col, row); s && s->IsHaveDestroybleObstacle()) {
            squares.push_back(s);
        }
    }
    return squares;
}

std::vector<Square*> LevelManager::GetColumnSquaresObstacles(int col) const {
    std::vector<Square*> squares;
    for (int row = 0; row < maxRows; ++row) {
        if (Square* s = GetSquare(col, row); s && s->IsHaveDestroybleObstacle()) {
            squares.push_back(s);
        }
    }
    return squares;
}

std::vector<Handle<Item>> LevelManager::GetItemsAround(const Square& square) const {
    std::vector<Handle<Item>> pieces;
    for (int row = square.row - 1; row <= square.row + 1; ++row) {
        for (int col = square.col - 1; col <= square.col + 1; ++col) {
            // Always nine entries. Around the corner square 0, 0 the clamped lookups reach only
            // four different squares, and the corner itself comes up four times.
            pieces.push_back(PieceOn(GetSquare(col, row, true)));
        }
    }
    return pieces;
}

std::vector<Handle<Item>> LevelManager::GetAllExtaItems() const {
    std::vector<Handle<Item>> pieces = ItemsOnBoard(world().scene());
    // Plain pieces have type NONE, so special pieces and ingredients remain.
    std::erase_if(pieces,
                  [](const Handle<Item>& h) { return !h || h->currentType == ItemsTypes::NONE; });
    return pieces;
}

}  // namespace lantaro
