#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "match/PiecesText.h"

// A board the reader accepts is as large as it says, and holds only pieces the game can draw.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto grid = lantaro::ParsePiecesText(text, error);
    if (!grid) {
        if (error.empty() || error.size() > 200) {
            __builtin_trap();  // a refusal says why, briefly
        }
        return 0;
    }
    if (grid->cols < 1 || grid->rows < 1 ||
        grid->cells.size() != static_cast<std::size_t>(grid->cols) * grid->rows) {
        __builtin_trap();
    }
    for (const lantaro::PieceCell& cell : grid->cells) {
        const bool plainColour = cell.color >= 0 && cell.color < lantaro::kPieceColors;
        const bool special = cell.color == 555 || cell.color == 1001 || cell.color == 1002;
        if (cell.hasPiece && !plainColour && !special) {
            __builtin_trap();
        }
    }
    return 0;
}
