#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

const std::vector<std::vector<Handle<Item>>>& LevelManager::GetMatches(FindSeparating separating,
                                                                       int matches) {
    newCombines.clear();
    countedSquares.clear();
    ++countPass_;
    for (int col = 0; col < maxCols; ++col) {
        for (int row = 0; row < maxRows; ++row) {
            Square* square = GetSquare(col, row);
            const Item* piece = square ? square->item.get() : nullptr;
            if (!piece || IsCounted(*piece)) {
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

bool LevelManager::IsCounted(const Item& piece) const {
    return piece.countedPass == countPass_;
}

void LevelManager::NoteCounted(Item& piece) {
    if (!IsCounted(piece)) {
        piece.countedPass = countPass_;
        countedSquares.push_back(piece.handle());
    }
}

void LevelManager::ForgetCountedSince(std::size_t noted) {
    for (std::size_t i = noted; i < countedSquares.size(); ++i) {
        if (Item* piece = countedSquares[i].get()) {
            piece->countedPass = 0;
        }
    }
    countedSquares.resize(noted);
}

}  // namespace lantaro
