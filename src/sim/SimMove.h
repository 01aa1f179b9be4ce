#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantaro {

// One scripted swap: the piece at (col, row) dragged one square left, right, up (towards row
// 0) or down.
struct SimMove {
    int col = 0;
    int row = 0;
    char dir = 'R';

    std::string Text() const;
    friend bool operator==(const SimMove&, const SimMove&) = default;
};

// Reads space-separated swaps "COL,ROW,DIR" with DIR one of L R U D. On a fault gives nothing
// and says why in `error`.
std::optional<std::vector<SimMove>> ParseMoves(std::string_view text, std::string& error);

}  // namespace lantaro
