/*
 * Measures the board's squares in world units and answers where pictures may show. Both queries
 * call Measure when the stored frame number is not the current one, then read the shared results.
 * Measure walks the squares column by column, growing one frame around them all and noting each
 * column's sides and top, then builds the column boxes once the frame is complete.
 */
#include "level/BoardMask.h"

#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace lantaro {

namespace {

constexpr float kHalfSquare = 0.6f;  // a square is 1.2 units
constexpr float kFrameReach = 0.2f;  // how far the frame's picture shows past the squares

}  // namespace

std::optional<BoardMask::Box> BoardMask::BoxAt(float x, bool toColumn) {
    if (measuredFrame_ != world().clock().frame()) {
        Measure();
    }
    if (!frame_ || !toColumn) {
        return frame_;
    }
    // The left side is included and the right is not, so an x on the border of two columns belongs
    // to the right-hand one. An x in no column gets the whole frame.
    for (const Column& column : columns_) {
        if (x >= column.left && x < column.right) {
            return Box{.min = frame_->min, .max = {frame_->max.x, column.top}};
        }
    }
    return frame_;
}

const std::vector<BoardMask::Box>& BoardMask::ColumnBoxes() {
    if (measuredFrame_ != world().clock().frame()) {
        Measure();
    }
    return columnBoxes_;
}

void BoardMask::Measure() {
    // Stamped before the early return, so a frame without a board is not measured again either.
    measuredFrame_ = world().clock().frame();
    frame_.reset();
    columns_.clear();
    columnBoxes_.clear();
    const LevelManager* manager = LevelManager::THIS();
    if (!manager || manager->gameStatus() == GameState::Map) {
        return;
    }
    for (int col = 0; col < manager->maxCols; ++col) {
        std::optional<Column> column;
        for (int row = 0; row < manager->maxRows; ++row) {
            const Square* square = manager->GetSquare(col, row);
            if (!square || square->IsNone()) {
                continue;
            }
            const Vec3 at = square->transform().position();
            const float scale = square->transform().lossyScale().x;
            const float half = kHalfSquare * scale;
            // At scale 1 a square centred on y = 3 has its rim at 3 + 0.8 = 3.8, while its column
            // reaches only 0.6 to each side.
            const float rim = (kHalfSquare + kFrameReach) * scale;
            if (!column) {
                column = Column{.left = at.x - half, .right = at.x + half, .top = at.y + rim};
            }
            column->top = std::max(column->top, at.y + rim);
            const Box around{.min = {at.x - rim, at.y - rim}, .max = {at.x + rim, at.y + rim}};
            frame_ = frame_ ? Box{.min = {std::min(frame_->min.x, around.min.x),
                                          std::min(frame_->min.y, around.min.y)},
                                  .max = {std::max(frame_->max.x, around.max.x),
                                          std::max(frame_->max.y, around.max.y)}}
                            : around;
        }
        if (column) {
            columns_.push_back(*column);
        }
    }
    // A stored column had at least one square, and that square set frame_, so frame_ has a value
    // whenever this loop runs.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        const float left = i == 0 ? frame_->min.x : column.left;
        const float right = i + 1 == columns_.size() ? frame_->max.x : column.right;
        columnBoxes_.push_back(Box{.min = {left, frame_->min.y}, .max = {right, column.top}});
    }
}

}  // namespace lantaro
