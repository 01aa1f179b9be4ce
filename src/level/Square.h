#pragma once

#include <vector>

#include "level/SquareRules.h"
#include "level/SquareTypes.h"
#include "match/FindSeparating.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Item;
class LevelManager;

// One cell of the board. Its layer list holds the block and obstacle objects in creation order;
// the last one is the top layer, the one a hit removes.
class Square : public Component {
  public:
    Handle<Item> item;
    int row = 0;
    int col = 0;
    SquareTypes type = SquareTypes::EMPTY;
    std::vector<Handle<GameObject>> block;

    // Adjacent squares. Unsafe lookups give null across the board's edge; safe ones give the
    // square itself there. Holes are returned as squares of type NONE.
    Square* GetNeighborLeft(bool safe = false) const;
    Square* GetNeighborRight(bool safe = false) const;
    Square* GetNeighborTop(bool safe = false) const;
    Square* GetNeighborBottom(bool safe = false) const;
    // The existing neighbours in the order bottom, top, left, right.
    std::vector<Square*> GetAllNeghbors() const;
    // Calls `visit(square)` for each of them in that order, building no list.
    template <class Visit>
    void ForEachNeighbor(Visit&& visit) const {
        for (Square* s :
             {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()}) {
            if (s) {
                visit(*s);
            }
        }
    }

    bool IsNone() const { return type == SquareTypes::NONE; }
    bool CanGoInto() const { return RuleOf(type).canGoInto; }
    bool CanGoOut() const { return RuleOf(type).canGoOut; }
    // Whether its piece may be dragged and swapped.
    bool IsSwappable() const { return RuleOf(type).swappable; }
    // The obstacles a striped piece breaks in its line.
    bool IsHaveDestroybleObstacle() const { return RuleOf(type).brokenFromBeside; }
    // Whether this square or one above it in its column is filled by a block pieces cannot
    // pass; new pieces are not dropped in from the top there.
    bool IsHaveSolidAbove() const;

    // One hit: breaks the top layer (scoring and feeding the block goal) and first passes the
    // hit to solid and thriving neighbours.
    void DestroyBlock();

    // One gravity step: the piece drops to the next square below that is not a hole, when that
    // one takes pieces and is free. Only the board references move; the fall on screen follows.
    // Moves the piece down to the next free square below; true when it moved.
    bool FallOut();
    void FallInto() {}

    // A new piece on this square from the controller's piece template, or null on a hole. A
    // falling piece starts 3 units above and drops in once it has chosen its colour.
    Item* GenItem(bool falling = true);

    // The run of this square's piece along `direction` (HORIZONTAL: the row, VERTICAL: the
    // column): this square's piece, then those towards the lower index, then those towards the
    // higher. Bombs, ingredients and pieces being destroyed end a run. In a buffer of this
    // thread's, valid until the next search.
    const std::vector<Handle<Item>>& RunThrough(const LevelManager& lm, FindSeparating direction);
    // One line of at least `matches` pieces through this square (the column's first), or
    // empty.
    std::vector<Handle<Item>> FindMatchesAround(FindSeparating separating = FindSeparating::NONE,
                                                int matches = 3);
    // The length of that line, or 0, building no list (the move finders measure thousands of
    // swaps).
    int LineLengthAround(FindSeparating separating = FindSeparating::NONE, int matches = 3);
    // FindMatchesAround's line in RunThrough's buffer; null when there is none.
    const std::vector<Handle<Item>>* FindLineAround(FindSeparating separating, int matches);
    // The same search, noting every piece of every run it looks at as counted (GetMatches).
    const std::vector<Handle<Item>>* FindLineCounting(LevelManager& lm, FindSeparating separating,
                                                      int matches);

  protected:
    void Start() override;

  private:
    LevelManager& manager() const;
};

}  // namespace lantaro
