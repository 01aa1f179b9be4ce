#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

const std::vector<std::vector<Handle<Item>>>& LevelManager::GetMatches(FindSeparating separating,
                                                                       int matches) {
    newCombines.clear();
    ++countPass_;
    for (int col = 0; col < maxCols; ++col) {
        for (int row = 0; row < maxRows; ++row) {
            Square* square = GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            if (!piece || IsCounted(*piece)) {
                continue;
            }
            // A piece of any run looked at, long or short, starts no search of its own, so a
            // line is found once, from its first square.
            if (const std::vector<Handle<Item>>* line =
                    square->FindLineCounting(*this, separating, matches)) {
                newCombines.push_back(*line);
            }
        }
    }
    return newCombines;
}

bool LevelManager::IsCounted(const Item& piece) const {
    return piece.countedPass == countPass_;
}

void LevelManager::NoteCounted(Item& piece) {
    piece.countedPass = countPass_;
}

}  // namespace lantaro
