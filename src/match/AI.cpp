/*
 * Looks for a swap that completes a line of three and shows it as a hint. A search routine waits
 * until play is on and input is free, then calls FindMove, which tries every colour on each usable
 * square as the target. The pattern methods collect candidate pieces in the shared nextMoveItems,
 * so that list must be empty before each attempt. A found move goes to TipRoutine, which animates
 * the pieces and later starts a new search; an unsuccessful one is reported to the level
 * controller and retried.
 */
#include "match/AI.h"

#include "level/LevelManager.h"
#include "level/Square.h"
#include "match/Item.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace lantaro {

namespace {

struct AIStatics {
    Handle<AI> instance;
};

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kRight{1, 0, 0};

// A move that completes a line from its end: the mover steps into the target square and the
// two others already stand in line with it. Offsets are (rows, cols) from the target.
struct EndPattern {
    // The bounds keep all three offsets on the board. The first table entry needs c >= 2 and r < R
    // - 1: for a target at row 4, column 5, the mover comes up from row 5 and the others stand in
    // columns 4 and 3.
    int minRow, rowsBelow, minCol, colsRight;  // bounds: r >= minRow, r < R - rowsBelow, ...
    int moverRow, moverCol;
    int row1, col1, row2, col2;
    Vec3 direction;
};

// Pattern twelve looks for a mover from below completing a line upwards; its lower bound is one
// row more generous than the rest of its family would suggest, so a mover from the bottom row
// into the second-lowest row is found too.
constexpr EndPattern kEndPatterns[] = {
    {0, 1, 2, 0, 1, 0, 0, -1, 0, -2, kUp},     {1, 0, 2, 0, -1, 0, 0, -1, 0, -2, kDown},
    {0, 1, 0, 2, 1, 0, 0, 1, 0, 2, kUp},       {1, 0, 0, 2, -1, 0, 0, 1, 0, 2, kDown},
    {2, 0, 0, 1, 0, 1, -1, 0, -2, 0, kLeft},   {0, 2, 0, 1, 0, 1, 1, 0, 2, 0, kLeft},
    {2, 0, 1, 0, 0, -1, -1, 0, -2, 0, kRight}, {0, 2, 1, 0, 0, -1, 1, 0, 2, 0, kRight},
    {0, 0, 1, 2, 0, -1, 0, 1, 0, 2, kRight},   {0, 0, 2, 1, 0, 1, 0, -1, 0, -2, kLeft},
    {1, 2, 0, 0, -1, 0, 1, 0, 2, 0, kDown},    {2, 1, 0, 0, 1, 0, -1, 0, -2, 0, kUp},
};

// True for a piece whose square forbids swapping, which therefore cannot be the one that moves. A
// piece without a square is not counted as held.
bool HeldInPlace(const Item& piece) {
    const Square* square = piece.square.get();
    return square && !square->IsSwappable();
}

}  // namespace

AI* AI::THIS() {
    return World::Current().statics().Get<AIStatics>().instance.get();
}

void AI::Start() {
    world().statics().Get<AIStatics>().instance = HandleOf(this);
}

void AI::OnDisable() {
    nextMoveItems.clear();
}

Square* AI::GetSquare(int row, int col) const {
    const LevelManager* manager = LevelManager::THIS();
    // The controller takes the column first, the reverse of this method's order.
    return manager ? manager->GetSquare(col, row) : nullptr;
}

// Adds the square's piece to nextMoveItems if it has the wanted colour; callers learn the result
// from how the list grows. With moveThis set, the square must also allow swapping, since its piece
// is the one to be moved.
void AI::CheckSquare(Square* square, int color, bool moveThis) {
    if (!square) {
        return;
    }
    Item* piece = square->item.get();
    if (piece && piece->color == color && (!moveThis || square->IsSwappable())) {
        nextMoveItems.push_back(piece->handle());
    }
}

void AI::CheckPossibleCombines() {
    // Without this stop, two searches could run side by side and both report a board without
    // moves.
    CheckPossibleCombinesIEnumerator.Stop();
    CheckPossibleCombinesIEnumerator = StartRoutine(SearchRoutine());
}

Routine AI::SearchRoutine() {
    co_await WaitSeconds(1);
    for (;;) {
        allowShowTip = true;
        gotTip = false;
        // The controller is looked up afresh after every wait: a scene change replaces it.
        const auto playing = [] {
            const LevelManager* manager = LevelManager::THIS();
            return manager && manager->gameStatus() == GameState::Playing;
        };
        while (!playing()) {
            co_await EndOfFrame{};
        }
        // The controller cannot be null here: playing() has just found it, with no wait in
        // between.
        if (LevelManager* manager = LevelManager::THIS(); !manager->DragBlocked()) {
            ++searches;
            if (FindMove()) {
                showTip(nextMoveItems);
                // The search ends with the hint; TipRoutine starts the next one.
                co_return;
            }
            if (!manager->DragBlocked() && !gotTip) {
                manager->NoMatches();
            }
        }
        co_await EndOfFrame{};
        // Input blocked by now means the board is changing, so the search gives up, and a new call
        // to CheckPossibleCombines is needed to resume it.
        if (const LevelManager* manager = LevelManager::THIS();
            !manager || manager->DragBlocked()) {
            co_return;
        }
        co_await WaitSeconds(1);
    }
}

bool AI::FindMove() {
    nextMoveItems.clear();
    const LevelManager* manager = LevelManager::THIS();
    if (!manager) {
        return false;
    }
    // The colours the artwork offers, read off any piece.
    int colors = 0;
    // With no tagged piece in the scene the count stays 0, the loops are skipped and no move is
    // found.
    if (GameObject* any = world().scene().FindWithTag("Item")) {
        if (const Item* piece = any->GetComponent<Item>()) {
            colors = static_cast<int>(piece->Pictures().items.size());
        }
    }
    // Colour is the outermost loop, so a move of a lower colour number is found before one of a
    // higher, wherever they lie.
    for (int h = 0; h < colors; ++h) {
        for (int c = 0; c < manager->maxCols; ++c) {
            for (int r = 0; r < manager->maxRows; ++r) {
                const Square* target = manager->GetSquare(c, r);
                // The target must hold a piece to swap with, and that piece must be free to move.
                if (!target || !target->IsSwappable() || !target->item) {
                    continue;
                }
                if (TryEndPatterns(*manager, h, r, c) || TrySidePattern(*manager, h, r, c)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool AI::TryEndPatterns(const LevelManager& manager, int color, int r, int c) {
    const int rows = manager.maxRows;
    const int cols = manager.maxCols;
    const Square* target = manager.GetSquare(c, r);
    for (const EndPattern& p : kEndPatterns) {
        if (r < p.minRow || r >= rows - p.rowsBelow || c < p.minCol || c >= cols - p.colsRight) {
            continue;
        }
        // The mover is checked first, so that it heads the list and can be taken as tipItem.
        CheckSquare(manager.GetSquare(c + p.moverCol, r + p.moverRow), color, true);
        CheckSquare(manager.GetSquare(c + p.col1, r + p.row1), color, false);
        CheckSquare(manager.GetSquare(c + p.col2, r + p.row2), color, false);
        // Three entries mean that the mover and both standing pieces matched. A partial match is
        // cleared below, or its pieces would count towards the next pattern.
        if (nextMoveItems.size() == 3 && target->CanGoInto()) {
            combineType = CombineType::LShape;
            tipItem = nextMoveItems.front();
            vDirection = p.direction;
            return true;
        }
        nextMoveItems.clear();
    }
    return false;
}

// Finds moves that fill the middle of a line: two pieces on opposite sides of the target and a
// third beside it that steps in. Neighbours are gathered in the order row r + 1, row r - 1, left,
// right, and the later indexes rely on this order.
bool AI::TrySidePattern(const LevelManager& manager, int color, int r, int c) {
    const Square* target = manager.GetSquare(c, r);
    std::size_t vertical = 0;
    if (r < manager.maxRows - 1) {
        CheckSquare(manager.GetSquare(c, r + 1), color, false);
    }
    if (r >= 1) {
        CheckSquare(manager.GetSquare(c, r - 1), color, false);
    }
    // Splits the list: entries before this count are vertical neighbours, those after it
    // horizontal ones.
    vertical = nextMoveItems.size();
    if (c >= 1) {
        CheckSquare(manager.GetSquare(c - 1, r), color, false);
    }
    if (c < manager.maxCols - 1) {
        CheckSquare(manager.GetSquare(c + 1, r), color, false);
    }
    const std::size_t horizontal = nextMoveItems.size() - vertical;
    const bool open = target->CanGoInto() && target->IsSwappable();
    if (nextMoveItems.size() == 3 && open) {
        Item* first = nextMoveItems[0].get();
        Item* side = nextMoveItems[2].get();
        // The column is complete but for its middle, so entry 2, the left or right neighbour,
        // moves in. It goes right if it stands left of the column.
        if (vertical == 2 && horizontal == 1 && !HeldInPlace(*side)) {
            tipItem = nextMoveItems[2];
            vDirection =
                side->transform().position().x <= first->transform().position().x ? kRight : kLeft;
            combineType = CombineType::VShape;
            return true;
        }
        // The row lacks its middle, so entry 0, the one vertical neighbour, moves in. Rows are
        // numbered downwards, so a piece from a smaller row moves down.
        if (vertical == 1 && horizontal == 2 && !HeldInPlace(*first)) {
            tipItem = nextMoveItems[0];
            const Square* from = first->square.get();
            vDirection = from && from->row < r ? kDown : kUp;
            combineType = CombineType::VShape;
            return true;
        }
    }
    nextMoveItems.clear();
    return false;
}

void AI::showTip(std::vector<Handle<Item>> pieces) {
    StartRoutine(TipRoutine(std::move(pieces)));
}

Routine AI::TipRoutine(std::vector<Handle<Item>> pieces) {
    gotTip = true;
    // corCount lets one hint run at a time; a second call leaves here and the running hint carries
    // on.
    if (corCount > 0) {
        co_return;
    }
    corCount = 1;
    LevelManager* manager = LevelManager::THIS();
    if (!manager || (manager->DragBlocked() && !allowShowTip)) {
        corCount = 0;
        co_return;
    }
    tipID = manager->moveID;
    // Every piece is checked before the first is animated, so a hint is never shown in part.
    for (const Handle<Item>& piece : pieces) {
        if (!piece || piece->destroying) {  // a piece on its way out is no longer on the board
            corCount = 0;
            co_return;
        }
    }
    for (const Handle<Item>& piece : pieces) {
        if (Animation* animation = piece->anim.get()) {
            animation->SetTrigger("tip");
        }
    }
    // The new search begins with a wait of one second, so hints repeat roughly every three
    // seconds, and corCount is back to 0 well before the next hint asks.
    co_await WaitSeconds(2);
    CheckPossibleCombines();
    corCount = 0;
}

}  // namespace lantaro
