#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

std::vector<std::vector<Handle<Item>>> LevelManager::GetMatches(FindSeparating separating,
                                                                int matches) {
    newCombines.clear();
    countedSquares.clear();
    for (int col = 0; col < maxCols; ++col) {
        for (int row = 0; row < maxRows; ++row) {
            Square* square = GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            if (!piece ||
                std::any_of(countedSquares.begin(), countedSquares.end(),
                            [piece](const Handle<Item>& h) { return h.get() == piece; })) {
                continue;
            }
            std::vector<Handle<Item>> line = square->FindMatchesAround(separating, matches);
            if (static_cast<int>(line.size()) >= matches) {
                newCombines.push_back(std::move(line));
            }
        }
    }
    return newCombines;
}

}  // namespace lantaro
