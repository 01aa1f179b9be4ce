#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"

namespace lantaro {

namespace {

// A mark never given before on this thread: a world and its pieces live on one thread.
std::uint64_t NewRunPass() {
    thread_local std::uint64_t passes = 0;
    return ++passes;
}

// The square's piece when it extends the run of `color` marked `pass`: bombs, ingredients,
// pieces being destroyed and a piece already in the run end it (a stale square may still name
// a piece standing elsewhere). Marks the piece as taken.
inline Item* TakeIntoRun(const LevelManager& lm, const Square* square, int color,
                         std::uint64_t pass) {
    Item* piece = square ? square->item.get() : nullptr;
    if (!piece || piece->destroying || piece->color != color ||
        piece->currentType == ItemsTypes::INGREDIENT || piece->currentType == ItemsTypes::BOMB ||
        (lm.onlyFalling && !piece->justCreatedItem) || piece->runPass == pass) {
        return nullptr;
    }
    piece->runPass = pass;
    return piece;
}

// Calls `take(piece)` for every piece of the run through `start` along `direction` (not NONE):
// the start's piece, then straight towards the lower index, then towards the higher, the order
// in which a square-by-square spread from the start reaches them. Returns their number.
template <class Take>
int WalkRun(const LevelManager& lm, const Square& start, FindSeparating direction, Take&& take) {
    const Item* first = start.item.get();
    if (!first) {
        return 0;
    }
    const int color = first->color;
    const std::uint64_t pass = NewRunPass();
    Item* piece = TakeIntoRun(lm, &start, color, pass);
    if (!piece) {
        return 0;
    }
    take(*piece);
    int length = 1;
    const int dCol = direction == FindSeparating::HORIZONTAL ? 1 : 0;
    const int dRow = 1 - dCol;
    for (const int side : {-1, 1}) {
        for (int col = start.col + side * dCol, row = start.row + side * dRow;
             (piece = TakeIntoRun(lm, lm.GetSquare(col, row), color, pass)) != nullptr;
             col += side * dCol, row += side * dRow) {
            take(*piece);
            ++length;
        }
    }
    return length;
}

// The directions a line search looks along, the column first.
template <class Look>
void ForEachLineDirection(FindSeparating separating, Look&& look) {
    for (const FindSeparating direction : {FindSeparating::VERTICAL, FindSeparating::HORIZONTAL}) {
        if ((separating == FindSeparating::NONE || separating == direction) && look(direction)) {
            return;
        }
    }
}

}  // namespace

const std::vector<Handle<Item>>& Square::RunThrough(const LevelManager& lm,
                                                    FindSeparating direction) {
    // Most searches find no line: they run in a buffer kept per thread.
    thread_local std::vector<Handle<Item>> run;
    run.clear();
    WalkRun(lm, *this, direction, [](const Item& piece) { run.push_back(piece.handle()); });
    return run;
}

namespace {

// The first run along the searched directions of at least `matches` pieces, or null; every run
// searched is shown to `seen` first.
template <class Seen>
const std::vector<Handle<Item>>* FirstLine(Square& square, LevelManager& lm,
                                           FindSeparating separating, int matches, Seen&& seen) {
    const std::vector<Handle<Item>>* line = nullptr;
    ForEachLineDirection(separating, [&](FindSeparating direction) {
        const std::vector<Handle<Item>>& run = square.RunThrough(lm, direction);
        seen(run);
        line = static_cast<int>(run.size()) >= matches ? &run : nullptr;
        return line != nullptr;
    });
    return line;
}

}  // namespace

const std::vector<Handle<Item>>* Square::FindLineAround(FindSeparating separating, int matches) {
    return FirstLine(*this, manager(), separating, matches, [](const auto&) {});
}

const std::vector<Handle<Item>>* Square::FindLineCounting(LevelManager& lm,
                                                          FindSeparating separating, int matches) {
    return FirstLine(*this, lm, separating, matches, [&](const std::vector<Handle<Item>>& run) {
        for (const Handle<Item>& piece : run) {
            lm.NoteCounted(*piece.get());
        }
    });
}

std::vector<Handle<Item>> Square::FindMatchesAround(FindSeparating separating, int matches) {
    const std::vector<Handle<Item>>* line = FindLineAround(separating, matches);
    return line ? *line : std::vector<Handle<Item>>();
}

int Square::LineLengthAround(FindSeparating separating, int matches) {
    LevelManager& lm = manager();
    int length = 0;
    ForEachLineDirection(separating, [&](FindSeparating direction) {
        const int run = WalkRun(lm, *this, direction, [](const Item&) {});
        length = run >= matches ? run : 0;
        return length > 0;
    });
    return length;
}

}  // namespace lantaro
