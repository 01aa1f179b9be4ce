#pragma once

#include <vector>

#include "match/CombineType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace lantaro {

class Item;
class LevelManager;
class Square;

// The move finder: once the board is still it looks for one swap that makes a line of three,
// shows it as a hint every few seconds while the player waits, and calls a board without any
// move dead. One per level scene, reached through THIS() once it has started.
class AI : public Component {
  public:
    static AI* THIS();

    bool gotTip = false;
    bool allowShowTip = false;
    int tipID = 0;
    int corCount = 0;
    int searches = 0;  // searches the waiting routine has made, so a driver knows it looked
    // The pieces of the found move: the one that moves first, then the two that stay.
    std::vector<Handle<Item>> nextMoveItems;
    Vec3 vDirection;
    CombineType combineType = CombineType::LShape;
    Handle<Item> tipItem;

    // Stops a running search and starts a new one.
    void CheckPossibleCombines();
    const std::vector<Handle<Item>>& GetCombine() const { return nextMoveItems; }
    // Searches the board once; on success the fields above describe the move.
    bool FindMove();
    void showTip(std::vector<Handle<Item>> pieces);

    Square* GetSquare(int row, int col) const;
    void CheckSquare(Square* square, int color, bool moveThis);

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    Routine SearchRoutine();
    Routine TipRoutine(std::vector<Handle<Item>> pieces);
    bool TryEndPatterns(const LevelManager& manager, int color, int row, int col);
    bool TrySidePattern(const LevelManager& manager, int color, int row, int col);

    RoutineHandle CheckPossibleCombinesIEnumerator;
};

}  // namespace lantaro
