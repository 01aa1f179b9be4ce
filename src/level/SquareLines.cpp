#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

namespace {

// Within one search nothing is destroyed, so identity is enough: no liveness look-ups.
bool Contains(const std::vector<Handle<Item>>& list, const Handle<Item>& piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

}  // namespace

std::vector<Handle<Item>>& Square::FindMoreMatches(int color, std::vector<Handle<Item>>& counted,
                                                   FindSeparating separating) {
    FindMoreMatches(manager(), color, counted, separating);
    return counted;
}

void Square::FindMoreMatches(const LevelManager& lm, int color, std::vector<Handle<Item>>& counted,
                             FindSeparating separating) {
    Item* piece = item.get();
    if (!piece || piece->destroying || piece->color != color ||
        piece->currentType == ItemsTypes::INGREDIENT || piece->currentType == ItemsTypes::BOMB ||
        (lm.onlyFalling && !piece->justCreatedItem)) {
        return;
    }
    Handle<Item> found = piece->handle();
    if (Contains(counted, found)) {
        return;
    }
    counted.push_back(found);
    const auto visit = [&](int c, int r) {
        if (Square* next = lm.GetSquare(c, r)) {
            next->FindMoreMatches(lm, color, counted, separating);
        }
    };
    if (separating == FindSeparating::HORIZONTAL) {
        visit(col - 1, row);
        visit(col + 1, row);
    } else if (separating == FindSeparating::VERTICAL) {
        visit(col, row - 1);
        visit(col, row + 1);
    }
}

std::vector<Handle<Item>> Square::FindMatchesAround(FindSeparating separating, int matches) {
    std::vector<Handle<Item>> local;
    local.reserve(8);  // most lines are short: one allocation
    const Item* piece = item.get();
    if (!piece) {
        return local;
    }
    LevelManager& lm = manager();
    const auto collect = [&](FindSeparating direction) {
        FindMoreMatches(lm, piece->color, local, direction);
        for (const Handle<Item>& found : local) {
            lm.NoteCounted(*found.get());
        }
        if (static_cast<int>(local.size()) < matches) {
            local.clear();
        }
    };
    if (separating != FindSeparating::HORIZONTAL) {
        collect(FindSeparating::VERTICAL);
    }
    if (separating != FindSeparating::VERTICAL) {
        collect(FindSeparating::HORIZONTAL);
    }
    return local;
}

}  // namespace lantaro
