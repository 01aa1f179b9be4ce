/*
 * Reads and writes moves in one text form, such as "3,4,L". ParseMoves splits the text at white
 * space and has each token checked on its own; the first bad token discards the moves read before
 * it. An empty text gives an empty list, which is not a fault.
 */
#include "sim/SimMove.h"

#include <charconv>
#include <sstream>

namespace lantaro {

namespace {

// The number must fill the whole text, so "12x" and an empty text are refused, and so is "-1".
bool ReadIndex(std::string_view text, int& value) {
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::optional<SimMove> ReadMove(std::string_view token) {
    const std::size_t first = token.find(',');
    const std::size_t second = first == std::string_view::npos ? first : token.find(',', first + 1);
    // Exactly one character may follow the second comma: in "3,4,L" that comma is at 3 and the
    // size is 5. A missing first comma also ends here, as second is then npos too.
    if (second == std::string_view::npos || second + 2 != token.size()) {
        return std::nullopt;
    }
    SimMove move{.col = 0, .row = 0, .dir = token.back()};
    if (!ReadIndex(token.substr(0, first), move.col) ||
        !ReadIndex(token.substr(first + 1, second - first - 1), move.row) ||
        std::string_view("LRUD").find(move.dir) == std::string_view::npos) {
        return std::nullopt;
    }
    return move;
}

}  // namespace

std::string SimMove::Text() const {
    return std::to_string(col) + "," + std::to_string(row) + "," + dir;
}

std::optional<std::vector<SimMove>> ParseMoves(std::string_view text, std::string& error) {
    std::vector<SimMove> moves;
    std::istringstream tokens{std::string(text)};
    for (std::string token; tokens >> token;) {
        std::optional<SimMove> move = ReadMove(token);
        if (!move) {
            // The size is the number of good moves so far, so after two of them the message names
            // move 3.
            error = "move " + std::to_string(moves.size() + 1) + " '" + token +
                    "' is not COL,ROW,DIR with DIR one of L R U D";
            return std::nullopt;
        }
        moves.push_back(*move);
    }
    return moves;
}

}  // namespace lantaro
