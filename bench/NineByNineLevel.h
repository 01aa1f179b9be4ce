#pragma once

#include <string>

namespace lantaro {

// A plain 9 x 9 score level in five colours with a move limit: the board every headless
// benchmark plays, so their figures compare.
inline std::string NineByNineLevel(int moves, int firstStar) {
    std::string text = "MODE 0\nSIZE 9/9\nLIMIT 0/" + std::to_string(moves) +
                       "\nCOLOR LIMIT 5\nSTARS " + std::to_string(firstStar) + "/" +
                       std::to_string(2 * firstStar) + "/" + std::to_string(3 * firstStar) +
                       "\nCOLLECT COUNT 0/0\nCOLLECT ITEMS 0/0\n";
    for (int row = 0; row < 9; ++row) {
        text += "11 11 11 11 11 11 11 11 11\n";
    }
    return text;
}

}  // namespace lantaro
