#include <algorithm>

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

namespace {

bool Contains(const std::vector<Handle<Item>>& list, const Item* piece) {
    return std::any_of(list.begin(), list.end(),
                       [piece](const Handle<Item>& h) { return h.get() == piece; });
}

}  // namespace

std::vector<Handle<Item>>& Square::FindMoreMatches(int color, std::vector<Handle<Item>>& counted,
                                                   FindSeparating separating) {
    Item* piece = item.get();
    if (!piece || piece->destroying || piece->color != color || Contains(counted, piece) ||
        piece->currentType == ItemsTypes::INGREDIENT || piece->currentType == ItemsTypes::BOMB) {
        return counted;
    }
    if (manager().onlyFalling && !piece->justCreatedItem) {
        return counted;
    }
    counted.push_back(piece->handle());
    if (separating == FindSeparating::HORIZONTAL) {
        if (Square* left = GetNeighborLeft()) {
            left->FindMoreMatches(color, counted, separating);
        }
        if (Square* right = GetNeighborRight()) {
            right->FindMoreMatches(color, counted, separating);
        }
    } else if (separating == FindSeparating::VERTICAL) {
        if (Square* top = GetNeighborTop()) {
            top->FindMoreMatches(color, counted, separating);
        }
        if (Square* bottom = GetNeighborBottom()) {
            bottom->FindMoreMatches(color, counted, separating);
        }
    }
    return counted;
}

std::vector<Handle<Item>> Square::FindMatchesAround(FindSeparating separating, int matches) {
    std::vector<Handle<Item>> local;
    const Item* piece = item.get();
    if (!piece) {
        return local;
    }
    LevelManager& lm = manager();
    const auto collect = [&](FindSeparating direction) {
        FindMoreMatches(piece->color, local, direction);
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
