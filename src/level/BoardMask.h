#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lantaro {

// Where the board's own pictures may show, in world units: inside its squares' frame. A piece
// shows only below the top of its column's frame, so new pieces come in from the board's top
// edge; the board's effects stay inside the whole frame and below every column's top, so a
// beam does not cross a hole at the board's top. Worked out once a frame, as the board may be
// sliding in. Score pop-ups, flights and banners are not the board's and are not masked.
class BoardMask : public Component {
  public:
    struct Box {
        Vec2 min;
        Vec2 max;
    };
    // The box for a picture at world x: the column's when `toColumn` and x lies in a column,
    // else the whole frame's. None while there is no board.
    std::optional<Box> BoxAt(float x, bool toColumn);
    // One box per column, from the frame's bottom to the column's top (the outer columns out to
    // the frame's sides): together, where an effect may show. Empty while there is no board.
    const std::vector<Box>& ColumnBoxes();

  private:
    struct Column {
        float left;
        float right;
        float top;
    };
    void Measure();

    std::uint64_t measuredFrame_ = 0;
    std::optional<Box> frame_;
    std::vector<Column> columns_;
    std::vector<Box> columnBoxes_;
};

}  // namespace lantaro
