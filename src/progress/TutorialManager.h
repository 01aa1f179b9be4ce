#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace lantaro {

class GameObject;
class Item;

// The first level's hand tutorial: once the board has a possible move, its pieces and their
// squares are lifted above a darkening overlay and a hand shows the swap, until the player
// first touches the board. Only while no level beyond the first is unlocked.
class TutorialManager : public Component {
  public:
    std::vector<Handle<Item>> items;
    Handle<GameObject> tutorial;  // the overlay with the hand
    // Drawing orders: lifted above the overlay while it shows, the board's own afterwards.
    int liftedSquareOrder = 8;
    int liftedPieceOrder = 9;
    int squareOrder = 0;
    int pieceOrder = 5;

    void CheckNewTarget();
    void DisableTutorial();
    void ShowStarsTutorial();
    void ChangeLayerNum(int squares, int pieces);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine WaitForCombine();

    RoutineHandle waiting_;
    Subscription levelLoaded_;
    Subscription startPlay_;
};

}  // namespace lantaro
