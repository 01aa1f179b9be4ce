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

// Counts the square's piece into the run of `color`; false when it ends the run there.
bool CountIntoRun(const LevelManager& lm, const Square& square, int color,
                  std::vector<Handle<Item>>& counted) {
    const Item* piece = square.item.get();
    if (!piece || piece->destroying || piece->color != color ||
        piece->currentType == ItemsTypes::INGREDIENT || piece->currentType == ItemsTypes::BOMB ||
        (lm.onlyFalling && !piece->justCreatedItem)) {
        return false;
    }
    Handle<Item> found = piece->handle();
    if (Contains(counted, found)) {
        return false;
    }
    counted.push_back(found);
    return true;
}

}  // namespace

std::vector<Handle<Item>>& Square::FindMoreMatches(int color, std::vector<Handle<Item>>& counted,
                                                   FindSeparating separating) {
    FindMoreMatches(manager(), color, counted, separating);
    return counted;
}

void Square::FindMoreMatches(const LevelManager& lm, int color, std::vector<Handle<Item>>& counted,
                             FindSeparating separating) {
    if (!CountIntoRun(lm, *this, color, counted)) {
        return;
    }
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

const std::vector<Handle<Item>>* Square::FindLineAround(FindSeparating separating, int matches) {
    const Item* piece = item.get();
    if (!piece) {
        return nullptr;
    }
    // Most searches find no line: they run in a buffer kept per thread.
    thread_local std::vector<Handle<Item>> run;
    LevelManager& lm = manager();
    const auto found = [&](FindSeparating direction) {
        run.clear();
        FindMoreMatches(lm, piece->color, run, direction);
        for (const Handle<Item>& counted : run) {
            lm.NoteCounted(*counted.get());
        }
        return static_cast<int>(run.size()) >= matches;
    };
    if (separating != FindSeparating::HORIZONTAL && found(FindSeparating::VERTICAL)) {
        return &run;
    }
    if (separating != FindSeparating::VERTICAL && found(FindSeparating::HORIZONTAL)) {
        return &run;
    }
    return nullptr;
}

std::vector<Handle<Item>> Square::FindMatchesAround(FindSeparating separating, int matches) {
    const std::vector<Handle<Item>>* line = FindLineAround(separating, matches);
    return line ? *line : std::vector<Handle<Item>>();
}

int Square::LineLengthAround(FindSeparating separating, int matches) {
    const std::vector<Handle<Item>>* line = FindLineAround(separating, matches);
    return line ? static_cast<int>(line->size()) : 0;
}

}  // namespace lantaro
